#include "platform/tilemap/TileMap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <utility>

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
// Likewise for the pixels of one tile.
constexpr double kMaxTileSide = 65536.0;

// Keeps the trailing slash so that a name can be appended directly: "maps/a.tmx" gives "maps/",
// and "a.tmx" gives an empty folder.
std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A name starting with '/' is taken as absolute and ignores the folder. Otherwise the two are
// simply joined, so the folder must be empty or end in a slash, as folderOf() returns it.
std::string besides(const std::string& folder, const std::string& name)
{
    return !name.empty() && name.front() == '/' ? name : folder + name;
}

// Works on the text alone, without touching the disk: "maps/../sets/a.tsx" becomes "sets/a.tsx".
// Paths must go through here before they are compared, or two spellings of one file would not
// match.
std::string normalPath(const std::string& path)
{
    return std::filesystem::path(path).lexically_normal().string();
}

// On failure `text` is left alone, but `fullPath` may already be set: it is filled as soon as the
// name resolves, before the read. readTileSet() relies on that to record a tileset whose content
// could not be read.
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

// Converts by the declared type. Types other than int, float and bool, or no type at all, keep
// their text as a string; a number that does not parse becomes 0.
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

// An object's attribute, else its template's.
pugi::xml_attribute attributeOf(const pugi::xml_node& object, const pugi::xml_node& templateObject, const char* name)
{
    // An attribute that is present but empty still counts as the object's own. Without a template
    // the second node is null, and pugixml then returns a null attribute that reads as the
    // default.
    const pugi::xml_attribute own = object.attribute(name);
    return own ? own : templateObject.attribute(name);
}

// Overwrites keys already in `values`, so the caller decides precedence by the order of its calls,
// and the last of several properties with one name wins.
void readProperties(const pugi::xml_node& object, ValueMap& values)
{
    for (const pugi::xml_node& property : object.child("properties").children("property"))
        values[property.attribute("name").as_string()] = propertyValue(property);
}

// Non-finite numbers read as 0, so later conversions stay defined.
float finiteFloat(const pugi::xml_attribute& attribute, float fallback = 0.f)
{
    const double value = attribute.as_double(fallback);
    // The clamp keeps the value inside float's range (about 3.4e38), where the narrowing
    // conversion is defined.
    return std::isfinite(value) ? float(std::clamp(value, -1e30, 1e30)) : fallback;
}

}  // namespace

struct TileMap::Parser {
    TileMap& map;
    // Folder of the map file, empty or ending in a slash. External tilesets and object templates
    // are named relative to it.
    std::string folder;
    // External tilesets by full path, to renumber the tiles of object templates.
    std::vector<std::pair<std::string, std::uint32_t>> externalFirstGids;
    // Object templates by full path; an unreadable one is kept empty.
    std::map<std::string, pugi::xml_document> templates;

    // The <object> of the template file, with the first tile number of its
    // tileset as the map numbers it (0 when the map does not hold it).
    pugi::xml_node templateObject(const std::string& source, std::uint32_t& mapFirstGid, std::uint32_t& ownFirstGid)
    {
        std::string fullPath, text;
        // Has to be asked before operator[] below, which inserts an empty document for a new key.
        // An unreadable template is therefore tried once, and later objects using it find the
        // empty entry.
        const bool known = templates.count(besides(folder, source)) != 0;
        pugi::xml_document& document = templates[besides(folder, source)];
        if (!known && readFile(besides(folder, source), fullPath, text))
            document.load_string(text.c_str());
        const pugi::xml_node root = document.child("template");
        const pugi::xml_node tileset = root.child("tileset");
        ownFirstGid = tileset.attribute("firstgid").as_uint(1);
        mapFirstGid = 0;
        if (const char* tilesetSource = tileset.attribute("source").as_string(nullptr)) {
            // Resolved again because `fullPath` is filled only on the call that loads the
            // template, not when it comes from the cache.
            const std::string templatePath = FileUtils::getInstance()->fullPathForFilename(besides(folder, source));
            // The tileset's path is relative to the template file, not to the map, so it is joined
            // to the template's own folder before the comparison.
            const std::string wanted = normalPath(besides(folderOf(templatePath), tilesetSource));
            for (const auto& [path, firstGid] : externalFirstGids)
                if (path == wanted)
                    mapFirstGid = firstGid;
        }
        // The node points into a document held by `templates`. std::map does not move its entries
        // when others are added, so the node stays valid for the life of the parser.
        return root.child("object");
    }

    // Merges an object with its template into one flat map of values, and turns the file's y,
    // which runs down from the top, into one that runs up from the bottom of the map.
    ValueMap readObject(const pugi::xml_node& object)
    {
        const float mapHeightPixels = map.m_mapSize.height * map.m_tileSize.height;
        pugi::xml_node model;
        std::uint32_t mapFirstGid = 0, ownFirstGid = 1;
        if (const char* source = object.attribute("template").as_string(nullptr))
            model = templateObject(source, mapFirstGid, ownFirstGid);
        ValueMap values;
        // Template first, so the object's own properties replace those of the same name.
        readProperties(model, values);
        readProperties(object, values);
        const float width = finiteFloat(attributeOf(object, model, "width"));
        const float height = finiteFloat(attributeOf(object, model, "height"));
        // The built-in fields are written after the custom properties, so a custom property named
        // "id" or "x" cannot hide the real one.
        values["id"] = Value(object.attribute("id").as_int());
        values["name"] = Value(attributeOf(object, model, "name").as_string());
        // Newer files call the type "class".
        pugi::xml_attribute type = attributeOf(object, model, "type");
        if (!type)
            type = attributeOf(object, model, "class");
        values["type"] = Value(type.as_string());
        values["x"] = Value(finiteFloat(object.attribute("x")));
        values["width"] = Value(width);
        values["height"] = Value(height);
        std::uint32_t gid = object.attribute("gid").as_uint();
        // Only a number inherited from the template needs translating; one on the object itself
        // already uses the map's numbering.
        if (!object.attribute("gid") && model.attribute("gid")) {
            gid = model.attribute("gid").as_uint();
            const std::uint32_t tile = gid & TileSet::kGidMask;
            // Moves the tile from the template's numbering to the map's and keeps the flag bits.
            // With ownFirstGid 1 and mapFirstGid 101, tile 5 becomes 5 - 1 + 101 = 105.
            if (mapFirstGid != 0 && tile >= ownFirstGid)
                gid = (gid & ~TileSet::kGidMask) | (tile - ownFirstGid + mapFirstGid);
        }
        // A tile object is placed by its bottom-left corner, any other object by its top-left.
        const bool tileObject = object.attribute("gid") || model.attribute("gid");
        const float y = finiteFloat(object.attribute("y"));
        // On a map 320 pixels high, a rectangle at y 64 with height 32 gets 320 - 64 - 32 = 224,
        // its lower edge. A tile object at y 64 gets 256, because its y already marks the lower
        // edge.
        values["y"] = Value(tileObject ? mapHeightPixels - y : mapHeightPixels - y - height);
        if (tileObject)
            values["gid"] = Value(int(gid & TileSet::kGidMask));
        return values;
    }

    // Fails only when TileSet::create refuses the numbers, for example a tile size of zero.
    bool readTileSet(const pugi::xml_node& element)
    {
        // Taken from the map's element even for an external tileset, because the numbering belongs
        // to the map.
        const std::uint32_t firstGid = element.attribute("firstgid").as_uint(1);
        pugi::xml_node node = element;
        std::string imageFolder = folder;
        // Declared at this level because `node` may point into it until the end of the method.
        pugi::xml_document external;
        if (const char* source = element.attribute("source").as_string(nullptr)) {
            // An unreadable external tileset only loses its pictures, like a missing image.
            std::string fullPath, text;
            // Pictures of an external tileset are named relative to the tileset file, so the
            // folder changes along with it.
            if (readFile(besides(folder, source), fullPath, text) && external.load_string(text.c_str()))
                imageFolder = folderOf(fullPath);
            // Recorded even if the content was unreadable, so that templates using this tileset
            // can still be renumbered.
            if (!fullPath.empty())
                externalFirstGids.emplace_back(normalPath(fullPath), firstGid);
            // If the file could not be read this node is null, and the defaults below apply: the
            // map's tile size, no spacing or margin, and no picture.
            node = external.child("tileset");
        }
        TileSet::Def def;
        def.firstGid = firstGid;
        def.tileSize = Size(node.attribute("tilewidth").as_double(map.m_tileSize.width),
                            node.attribute("tileheight").as_double(map.m_tileSize.height));
        def.spacing = node.attribute("spacing").as_double();
        def.margin = node.attribute("margin").as_double();
        const pugi::xml_node image = node.child("image");
        def.imageSize = Size(image.attribute("width").as_double(), image.attribute("height").as_double());
        Texture* texture = nullptr;
        if (const char* source = image.attribute("source").as_string(nullptr))
            texture = TextureCache::getInstance()->addImage(besides(imageFolder, source));
        TileSet* set = TileSet::create(def, texture);
        if (!set)
            return false;
        // The list's own reference, given back in ~TileMap().
        set->retain();
        map.m_tileSets.push_back(set);
        return true;
    }

    // Layers, object groups and groups of them, in file order; a group's
    // visibility and opacity apply to everything inside it.
    bool readLayers(const pugi::xml_node& parent, int& order, bool visible, double opacity)
    {
        // `order` is shared by reference through the recursion, so numbering continues across
        // groups: a layer, a group of two layers and another layer get 0, 1, 2 and 3.
        for (const pugi::xml_node& element : parent.children()) {
            const std::string kind = element.name();
            const bool shown = visible && element.attribute("visible").as_int(1) != 0;
            const double alpha = opacity * opacityOf(element);
            if (kind == "layer" && !readLayer(element, order++, shown, alpha))
                return false;
            // Object groups are kept as data rather than child nodes, so they use up no order
            // number.
            if (kind == "objectgroup")
                readObjectGroup(element);
            if (kind == "group" && !readLayers(element, order, shown, alpha))
                return false;
        }
        return true;
    }

    // Always within 0 to 1, so the products formed in readLayers() stay in that range too and fit
    // a byte once scaled by 255.
    static double opacityOf(const pugi::xml_node& element)
    {
        const double opacity = element.attribute("opacity").as_double(1.0);
        return std::isfinite(opacity) ? std::clamp(opacity, 0.0, 1.0) : 1.0;
    }

    bool readLayer(const pugi::xml_node& element, int order, bool visible, double opacity)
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
        TileLayer* layer = TileLayer::create(element.attribute("name").as_string(), columns, rows, map.m_tileSize, gids,
                                             map.m_tileSets);
        if (!layer)
            return false;
        layer->setVisible(visible);
        layer->setOpacity(std::uint8_t(std::lround(opacity * 255.0)));
        map.addChild(layer, order);
        layer->retain();
        map.m_layers.push_back(layer);
        return true;
    }

    void readObjectGroup(const pugi::xml_node& element)
    {
        std::vector<ValueMap> objects;
        for (const pugi::xml_node& object : element.children("object"))
            objects.push_back(readObject(object));
        // A group that cannot be created is skipped, whereas a failed layer fails the whole map.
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
    // A map without an orientation attribute counts as orthogonal.
    if (!root || std::strcmp(root.attribute("orientation").as_string("orthogonal"), "orthogonal") != 0)
        return false;
    m_mapSize = Size(root.attribute("width").as_int(), root.attribute("height").as_int());
    const double tileWidth = root.attribute("tilewidth").as_double();
    const double tileHeight = root.attribute("tileheight").as_double();
    // The tile sides are tested as "not inside the range" so that NaN, which fails every
    // comparison, is rejected as well.
    if (m_mapSize.width <= 0.f || m_mapSize.height <= 0.f || !(tileWidth > 0.0 && tileWidth <= kMaxTileSide) ||
        !(tileHeight > 0.0 && tileHeight <= kMaxTileSide))
        return false;
    m_tileSize = Size(float(tileWidth), float(tileHeight));
    setContentSize(Size(m_mapSize.width * m_tileSize.width, m_mapSize.height * m_tileSize.height));

    Parser parser{*this, folderOf(fullPath), {}, {}};
    // Keep this loop ahead of readLayers(), which needs the tilesets and their recorded paths.
    for (const pugi::xml_node& element : root.children("tileset")) {
        if (!parser.readTileSet(element))
            return false;
    }
    int order = 0;
    return parser.readLayers(root, order, true, 1.0);
}

// With duplicate names the first layer in file order wins. Layers nested in groups are found too,
// because the list is flat.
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
