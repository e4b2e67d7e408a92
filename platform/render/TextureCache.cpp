/*
 * Holds one reference per cached texture in a map by key, and loads pictures either at once or
 * through worker threads. An asynchronous request reads its file on the calling thread and queues
 * the bytes; a worker decodes them into a result, and a callback posted to the Director takes all
 * results, caches the textures and runs the completions waiting for them. The texture map and the
 * waiting completions have no lock and belong to the main thread, while the loader's mutex guards
 * what the workers touch.
 */
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>

#include "platform/director/Director.h"
#include "platform/services/FileUtils.h"

namespace platform {

// The loader threads' side: encoded pictures in, decoded pictures out. Only
// `jobs`, `results`, `stop` and `drainToken` are shared with the main thread.
struct TextureCache::AsyncLoader {
    struct Job {
        std::string key;
        std::vector<std::uint8_t> bytes;
    };
    // `decoded` is false for an unreadable file as well as a failed decode. The encoded bytes
    // travel back so that the texture can keep them as its source.
    struct Result {
        std::string key;
        Image image;
        bool decoded = false;
        std::vector<std::uint8_t> bytes;
    };

    // A few decoders, so that a screen's pictures load in a fraction of the
    // time one core would take; the main thread and the drawing keep a core.
    static unsigned decoderCount()
    {
        // hardware_concurrency() may return 0 when the count is unknown; the test then yields 1
        // instead of wrapping around. 4 cores give 3 threads, 16 give 15, clamped to 8.
        const unsigned cores = std::thread::hardware_concurrency();
        return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 8u);
    }

    std::vector<std::thread> threads;
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
    std::deque<Job> jobs;
    std::vector<Result> results;
    // Alive while a drain is queued on the Director. A queue dropped by
    // Director::reset() expires it, so the next result posts a fresh drain.
    std::weak_ptr<int> drainToken;
    // Main thread only: completions waiting per key.
    std::map<std::string, std::vector<std::function<void(Texture*)>>> waiting;

    // Caller holds `mutex`, so new threads wait at their first lock until the caller has queued
    // its job. stopAsyncLoader() empties `threads`, which lets a later request start them again.
    void start()
    {
        if (!threads.empty())
            return;
        stop = false;
        for (unsigned i = 0; i < decoderCount(); ++i)
            threads.emplace_back([this] { run(); });
    }

    void run()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stop || !jobs.empty(); });
            if (stop)
                return;
            Job job = std::move(jobs.front());
            jobs.pop_front();
            // Decoding runs unlocked, so workers decode side by side and the main thread can go on
            // queueing.
            lock.unlock();
            Result result{job.key, Image(), false, {}};
            if (ImageCodec* codec = ImageCodec::get()) {
                // A decode that reports success but leaves an empty image counts as failed.
                result.decoded = codec->decode(job.bytes, result.image) && !result.image.empty();
                codec->releaseThreadState();
            }
            result.bytes = std::move(job.bytes);
            lock.lock();
            // Storing and posting share one lock with the drain's swap: a result is either in the
            // batch being taken or finds the token expired and posts the next drain.
            results.push_back(std::move(result));
            postDrainLocked();
        }
    }

    // Caller holds `mutex`.
    void postDrainLocked()
    {
        if (results.empty() || !drainToken.expired())
            return;
        // The queued callback holds the lasting reference, so the weak pointer expires when the
        // callback is destroyed, whether it ran or not.
        auto token = std::make_shared<int>(0);
        drainToken = token;
        Director::getInstance()->postToMainThread([token] { TextureCache::getInstance()->finishDecodedRequests(); });
    }
};

TextureCache* TextureCache::getInstance()
{
    static TextureCache instance;
    return &instance;
}

TextureCache::TextureCache() : m_loader(new AsyncLoader()) {}

// The workers use the loader through a raw pointer, so they are joined before it is deleted.
TextureCache::~TextureCache()
{
    stopAsyncLoader();
    removeAllTextures();
    delete m_loader;
}

bool TextureCache::readPicture(const std::string& name, std::vector<std::uint8_t>& bytes)
{
    bytes.clear();
    if (name.empty())
        return false;
    // With FileUtils installed its answer is final; the name is opened as a plain path only
    // without it. An empty file counts as unreadable either way.
    if (FileUtils* files = FileUtils::getInstance()) {
        const std::string path = files->fullPathForFilename(name);
        return !path.empty() && files->getDataFromFile(path, bytes) && !bytes.empty();
    }
    std::ifstream in(name, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !bytes.empty();
}

namespace {

// A picture decoded from its file's `bytes`, which it keeps so that its pixels
// can be released and decoded again.
Texture* createFromFile(Image image, std::vector<std::uint8_t> bytes)
{
    Texture* texture = Texture::createWithImage(std::move(image));
    if (texture)
        texture->setEncodedSource(std::move(bytes));
    return texture;
}

}  // namespace

Texture* TextureCache::insert(const std::string& key, Texture* texture)
{
    if (!texture)
        return nullptr;
    // Retained before the old entry is released, so putting the same texture under its own key
    // again cannot destroy it. The key is set last for the same reason, as the replacement branch
    // has just cleared it.
    texture->retain();
    auto it = m_textures.find(key);
    if (it != m_textures.end()) {
        it->second->setCacheKey(std::string());
        it->second->release();
        it->second = texture;
    } else {
        m_textures.emplace(key, texture);
    }
    texture->setCacheKey(key);
    return texture;
}

Texture* TextureCache::addImage(const std::string& name)
{
    if (Texture* cached = getTextureForKey(name))
        return cached;
    ImageCodec* codec = ImageCodec::get();
    std::vector<std::uint8_t> bytes;
    Image image;
    if (!codec || !readPicture(name, bytes) || !codec->decode(bytes, image))
        return nullptr;
    return insert(name, createFromFile(std::move(image), std::move(bytes)));
}

void TextureCache::addImageAsync(const std::string& name, std::function<void(Texture*)> done)
{
    if (!done)
        done = [](Texture*) {};
    if (Texture* cached = getTextureForKey(name)) {
        // Even a cached picture answers on a later frame, like every other request.
        RefPtr<Texture> hold(cached);
        Director::getInstance()->postToMainThread([hold, done] { done(hold.get()); });
        return;
    }
    AsyncLoader& loader = *m_loader;
    auto waiting = loader.waiting.find(name);
    // A duplicate request joins the first one's list, with no second read or decode. The drain is
    // posted again in case finished results wait while their callback was dropped.
    if (waiting != loader.waiting.end()) {
        waiting->second.push_back(std::move(done));
        std::lock_guard lock(loader.mutex);
        loader.postDrainLocked();
        return;
    }
    loader.waiting[name].push_back(std::move(done));
    std::vector<std::uint8_t> bytes;
    // Read before locking, so a slow disk does not hold up the workers.
    const bool readable = readPicture(name, bytes);
    std::lock_guard lock(loader.mutex);
    if (readable) {
        loader.start();
        loader.jobs.push_back({name, std::move(bytes)});
        loader.wake.notify_one();
    } else {
        // An unreadable file skips the workers and reports its failure through the same drain as
        // the decoded pictures.
        loader.results.push_back({name, Image(), false, {}});
    }
    loader.postDrainLocked();
}

void TextureCache::finishDecodedRequests()
{
    std::vector<AsyncLoader::Result> results;
    {
        // The lock covers just the swap, because completions may call addImageAsync(), which takes
        // the same mutex.
        std::lock_guard lock(m_loader->mutex);
        m_loader->drainToken.reset();
        results.swap(m_loader->results);
    }
    // Every picture of this batch is cached before any completion runs, so a
    // completion that builds the next screen finds the others there too.
    std::vector<RefPtr<Texture>> textures(results.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        AsyncLoader::Result& result = results[i];
        if (m_loader->waiting.count(result.key) == 0)
            continue;
        // A synchronous load may have cached the key meanwhile; that texture is used and the
        // decoded pixels are discarded.
        textures[i] = getTextureForKey(result.key);
        if (!textures[i] && result.decoded)
            textures[i] = insert(result.key, createFromFile(std::move(result.image), std::move(result.bytes)));
    }
    for (std::size_t i = 0; i < results.size(); ++i) {
        // The entry leaves the map before its completions run, so one that asks for the same name
        // again does not grow the list being walked.
        auto node = m_loader->waiting.extract(results[i].key);
        if (node.empty())
            continue;
        for (auto& done : node.mapped())
            done(textures[i].get());
    }
}

void TextureCache::stopAsyncLoader()
{
    AsyncLoader& loader = *m_loader;
    {
        std::lock_guard lock(loader.mutex);
        loader.stop = true;
        // Dropped jobs take their waiting entries along; otherwise a later request for the key
        // would join a list that no job answers.
        for (const AsyncLoader::Job& job : loader.jobs)
            loader.waiting.erase(job.key);
        loader.jobs.clear();
    }
    loader.wake.notify_all();
    // Joined without the lock, which a worker needs to see `stop` or to store the picture it is
    // still decoding.
    for (std::thread& thread : loader.threads)
        thread.join();
    loader.threads.clear();
}

Texture* TextureCache::addImage(Image image, const std::string& key)
{
    return insert(key, Texture::createWithImage(std::move(image)));
}

Texture* TextureCache::getTextureForKey(const std::string& key) const
{
    auto it = m_textures.find(key);
    return it == m_textures.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    auto it = m_textures.find(key);
    if (it == m_textures.end())
        return;
    Texture* texture = it->second;
    m_textures.erase(it);
    texture->setCacheKey(std::string());
    texture->release();
}

void TextureCache::removeTexture(Texture* texture)
{
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second == texture) {
            // Copied because erasing the entry destroys the string a reference would point to.
            const std::string key = it->first;
            removeTextureForKey(key);
            return;
        }
    }
}

void TextureCache::removeUnusedTextures()
{
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 is the cache's own reference.
        if (it->second->getReferenceCount() == 1) {
            it->second->setCacheKey(std::string());
            it->second->release();
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures()
{
    m_shared.clear();
    std::map<std::string, Texture*> textures;
    textures.swap(m_textures);
    for (auto& [key, texture] : textures) {
        texture->setCacheKey(std::string());
        texture->release();
    }
}

std::vector<std::string> TextureCache::keys() const
{
    std::vector<std::string> out;
    out.reserve(m_textures.size());
    for (const auto& entry : m_textures)
        out.push_back(entry.first);
    return out;
}

void TextureCache::keepShared(const std::string& key)
{
    m_shared.insert(key);
}

void TextureCache::removeUnusedScreenTextures()
{
    // Keys are collected first, since removing an entry would invalidate the iterator of the walk.
    std::vector<std::string> dropped;
    for (const auto& entry : m_textures)
        if (entry.second->getReferenceCount() == 1 && !isShared(entry.first))
            dropped.push_back(entry.first);
    for (const std::string& key : dropped)
        removeTextureForKey(key);
}

}  // namespace platform
