#include "platform/tilemap/TileMap.h"

#include <algorithm>
#include <cstring>

#include <pugixml.hpp>

#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/services/FileUtils.h"
#include "platform/tilemap/TileData.h"
#include "platform/tilemap/TileSet.h"

namespace platform {

namespace {

// Far beyond any level; keeps a damaged header from asking for gigabytes.
constexpr std::size_t kMaxTilesPerLayer = std::size_t(1) << 24;

std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string besides(const std::string& folder, const std::string& name)
{
    return !name.empty() && name.front() == '/' ? name : folder + name;
}

bool readFile(const std::string& name, std::string& fullPath, std::string& text)
{
    FileUtils* files = FileUtils::getInstance();
    if (!files || name.empty())
        return false;
    fullPath = files->fullPathForFilename(name);
    if (fullPath.empty())
        return false;
    std::vector<std::uint8_t> bytes;
    if (!files->getDataFromFile(fullPath, bytes))
        return false;
    text.assign(bytes.begin(), bytes.end());
    return true;
}

Value propertyValue(const pugi::xml_node& property)
{
    const std::string type = property.attribute("type").as_string();
    // A long text is written as the element's content instead of an attribute.
    const pugi::xml_attribute valueAttribute = property.attribute("value");
    const std::string text = valueAttribute ? valueAttribute.as_string() : property.text().as_string();
    if (type == "int")
        return Value(property.attribute("value").as_int());
    if (type == "float")
        return Value(property.attribute("value").as_double());
    if (type == "bool")
        return Value(text == "true" || text == "1");
    return Value(text);
}

ValueMap readObject(const pugi::xml_node& object, float mapHeightPixels)
{
    ValueMap values;
    for (const pugi::xml_node& property : object.child("properties").children("property"))
        values[property.attribute("name").as_string()] = propertyValue(property);
    const float width = object.attribute("width").as_float();
    const float height = object.attribute("height").as_float();
    values["id"] = Value(object.attribute("id").as_int());
    values["name"] = Value(object.attribute("name").as_string());
    // Newer files call the type "class".
    const pugi::xml_attribute type = object.attribute("type") ? object.attribute("type") : object.attribute("class");
    values["type"] = Value(type.as_string());
    values["x"] = Value(object.attribute("x").as_float());
    values["y"] = Value(mapHeightPixels - object.attribute("y").as_float() - height);
    values["width"] = Value(width);
    values["height"] = Value(height);
    if (const pugi::xml_attribute gid = object.attribute("gid"))
        values["gid"] = Value(int(gid.as_uint() & TileSet::kGidMask));
    return values;
}

}  // namespace

struct TileMap::Parser {
    TileMap& map;
    std::string folder;

    bool readTileSet(const pugi::xml_node& element)
    {
        const std::uint32_t firstGid = element.attribute("firstgid").as_uint(1);
        pugi::xml_node node = element;
        std::string imageFolder = folder;
        pugi::xml_document external;
        if (const char* source = element.attribute("source").as_string(nullptr)) {
            // An unreadable external tileset only loses its pictures, like a missing image.
            std::string fullPath, text;
            if (readFile(besides(folder, source), fullPath, text) && external.load_string(text.c_str()))
                imageFolder = folderOf(fullPath);
            node = external.child("tileset");
        }
        TileSet::Def def;
        def.firstGid = firstGid;
        def.tileSize = Size(node.attribute("tilewidth").as_float(map.m_tileSize.width),
                            node.attribute("tileheight").as_float(map.m_tileSize.height));
        def.spacing = node.attribute("spacing").as_float();
        def.margin = node.attribute("margin").as_float();
        const pugi::xml_node image = node.child("image");
        def.imageSize = Size(image.attribute("width").as_float(), image.attribute("height").as_float());
        Texture* texture = nullptr;
        if (const char* source = image.attribute("source").as_string(nullptr))
            texture = TextureCache::getInstance()->addImage(besides(imageFolder, source));
        TileSet* set = TileSet::create(def, texture);
        if (!set)
            return false;
        set->retain();
        map.m_tileSets.push_back(set);
        return true;
    }

    bool readLayer(const pugi::xml_node& element, int order)
    {
        const int columns = element.attribute("width").as_int();
        const int rows = element.attribute("height").as_int();
        if (columns <= 0 || rows <= 0 || std::size_t(columns) * std::size_t(rows) > kMaxTilesPerLayer)
            return false;
        const std::size_t count = std::size_t(columns) * std::size_t(rows);
        const pugi::xml_node data = element.child("data");
        if (!data)
            return false;
        std::vector<std::uint32_t> gids;
        const std::string encoding = data.attribute("encoding").as_string();
        if (encoding.empty()) {
            for (const pugi::xml_node& tile : data.children("tile")) {
                if (gids.size() >= count)
                    return false;
                gids.push_back(tile.attribute("gid").as_uint());
            }
            if (gids.size() != count)
                return false;
        } else if (!tiledata::decode(encoding, data.attribute("compression").as_string(), data.text().as_string(),
                                     count, gids)) {
            return false;
        }
        TileLayer* layer =
            TileLayer::create(element.attribute("name").as_string(), columns, rows, map.m_tileSize, gids, map.m_tileSets);
        if (!layer)
            return false;
        layer->setVisible(element.attribute("visible").as_int(1) != 0);
        layer->setOpacity(std::uint8_t(std::clamp(element.attribute("opacity").as_float(1.f), 0.f, 1.f) * 255.f));
        map.addChild(layer, order);
        layer->retain();
        map.m_layers.push_back(layer);
        return true;
    }

    void readObjectGroup(const pugi::xml_node& element)
    {
        const float mapHeightPixels = map.m_mapSize.height * map.m_tileSize.height;
        std::vector<ValueMap> objects;
        for (const pugi::xml_node& object : element.children("object"))
            objects.push_back(readObject(object, mapHeightPixels));
        if (ObjectGroup* group = ObjectGroup::create(element.attribute("name").as_string(), std::move(objects))) {
            group->retain();
            map.m_objectGroups.push_back(group);
        }
    }
};

TileMap* TileMap::create(const std::string& tmxFile)
{
    return createWithInit<TileMap>(tmxFile);
}

TileMap::~TileMap()
{
    for (TileSet* set : m_tileSets)
        set->release();
    for (ObjectGroup* group : m_objectGroups)
        group->release();
    for (TileLayer* layer : m_layers)
        layer->release();
}

bool TileMap::init(const std::string& tmxFile)
{
    std::string fullPath, text;
    pugi::xml_document document;
    if (!Node::init() || !readFile(tmxFile, fullPath, text) || !document.load_string(text.c_str()))
        return false;
    const pugi::xml_node root = document.child("map");
    if (!root || std::strcmp(root.attribute("orientation").as_string("orthogonal"), "orthogonal") != 0)
        return false;
    m_mapSize = Size(root.attribute("width").as_float(), root.attribute("height").as_float());
    m_tileSize = Size(root.attribute("tilewidth").as_float(), root.attribute("tileheight").as_float());
    if (m_mapSize.width <= 0.f || m_mapSize.height <= 0.f || m_tileSize.width <= 0.f || m_tileSize.height <= 0.f)
        return false;
    setContentSize(Size(m_mapSize.width * m_tileSize.width, m_mapSize.height * m_tileSize.height));

    Parser parser{*this, folderOf(fullPath)};
    int order = 0;
    for (const pugi::xml_node& element : root.children()) {
        const std::string kind = element.name();
        if (kind == "tileset" && !parser.readTileSet(element))
            return false;
        if (kind == "layer" && !parser.readLayer(element, order++))
            return false;
        if (kind == "objectgroup")
            parser.readObjectGroup(element);
    }
    return true;
}

TileLayer* TileMap::getLayer(const std::string& name) const
{
    for (TileLayer* layer : m_layers) {
        if (layer->getLayerName() == name)
            return layer;
    }
    return nullptr;
}

ObjectGroup* TileMap::getObjectGroup(const std::string& name) const
{
    for (ObjectGroup* group : m_objectGroups) {
        if (group->getGroupName() == name)
            return group;
    }
    return nullptr;
}

}  // namespace platform
