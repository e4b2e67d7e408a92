#pragma once
// The scene-graph node. A node owns (retains) its children; a parent, a
// running action or the scheduler never outlives the objects it calls:
// cleanup() (run on removal with cleanup and before destruction) stops the
// node's actions, timers and event listeners.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/Types.h"

namespace platform {

class Action;
class Renderer;
class Scene;

class Node : public Ref {
public:
    static Node* create();
    ~Node() override;
    virtual bool init();

    // Geometry: position of the anchor point in the parent's space.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    // Anchor in units of the content size: (0,0) bottom-left, (0.5,0.5) centre.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }
    void setScale(float scale) { setScale(scale, scale); }
    virtual void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, m_scaleY); }
    void setScaleY(float scaleY) { setScale(m_scaleX, scaleY); }
    // The x scale (screens that use one scale set both alike).
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Degrees, clockwise on screen.
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }

    // Drawing order among siblings: lower z first, equal z in insertion order.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return m_localZOrder; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    // Opacity 0-255; a node is drawn with its own opacity times its ancestors'.
    virtual void setOpacity(std::uint8_t opacity) { m_opacity = opacity; }
    std::uint8_t getOpacity() const { return m_opacity; }
    std::uint8_t getDisplayedOpacity() const;
    virtual void setColor(const Color3B& color) { m_color = color; }
    const Color3B& getColor() const { return m_color; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }
    // A retained object that lives as long as the node (or until replaced).
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return m_userObject; }

    // Tree. Tags default to -1 (none).
    static constexpr int INVALID_TAG = -1;
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Children, kept in drawing order (z, then insertion order).
    const std::vector<Node*>& getChildren() const { return m_children; }
    std::size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    // The scene this node is part of, or null.
    Scene* getScene() const;
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    // Children in drawing order (z, then insertion order).
    std::vector<Node*> getChildrenInDrawOrder() const;
    // Appends this node and its descendants in drawing order (back to front;
    // children below z 0 go before their parent).
    void collectInDrawOrder(std::vector<Node*>& out);

    // Transforms.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Content rectangle under the node's transform, in the parent's space.
    Rect getBoundingBox() const;

    // Actions (run by the Director's action manager, also while hidden).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Timers (run by the Director's scheduler, keyed by this node and key).
    void scheduleUpdate();
    void unscheduleUpdate();
    // Called every frame with dt once scheduleUpdate() was called.
    virtual void update(float dt);
    // Repeating timer; repeat is the number of extra calls (REPEAT_FOREVER for no end).
    static constexpr unsigned REPEAT_FOREVER = 0xfffffffe;
    void schedule(const std::function<void(float)>& callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Pauses/resumes this node's timers, actions and listeners.
    void pause();
    void resume();

    // Lifecycle: onEnter when attached to the running scene, onExit when detached.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions, timers and listeners of this node and its children.
    virtual void cleanup();
    bool isRunning() const { return m_running; }

    // Drawing: visit() draws this node and its children in order.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld, std::uint8_t parentOpacity);
    // Draws this node's own content; the default draws nothing.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld, std::uint8_t opacity);
    // Draws the node as if it were a root (for render textures).
    void visit(Renderer& renderer);

protected:
    Node() = default;
    // Called whenever position, anchor, size, scale or rotation change.
    virtual void onTransformChanged() {}

private:
    void insertChild(Node* child, int localZOrder, int tag, const std::string& name);
    void detachChild(Node* child, std::size_t index, bool cleanup);
    // Moves a child whose z or arrival changed to its place.
    void placeChildByOrder(Node* child);
    // Puts a child that is not in the list at its place by z, then arrival.
    void insertInOrder(Node* child);
    void markTransformDirty();
    // Stops this node's own actions, timers and listeners (not its children's).
    void stopOwnWork(bool stopActions);

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    float m_rotation = 0.f;
    int m_localZOrder = 0;
    std::uint64_t m_orderOfArrival = 0;
    int m_tag = INVALID_TAG;
    std::string m_name;
    bool m_visible = true;
    std::uint8_t m_opacity = 255;
    Color3B m_color;
    void* m_userData = nullptr;
    Ref* m_userObject = nullptr;
    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    bool m_running = false;
    bool m_paused = false;
    mutable AffineTransform m_transform;
    mutable bool m_transformDirty = true;
};

}  // namespace platform
