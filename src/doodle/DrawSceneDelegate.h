// What the doodle scene asks of the screen that opens it: the picture to draw
// over, the doodle of the last visit, and a place for the finished doodle.
#pragma once

namespace engine {
class Node;
class Layer;
class RenderTexture;
}  // namespace engine

namespace ZembraDraw {

class DrawSceneDelegate {
public:
    // Shown under the canvas; the doodle scene takes it out of the host's tree.
    virtual engine::Node* backgroundNode(engine::Layer* drawLayer) = 0;
    // Painted once into the new canvas, centred; null for a first visit.
    virtual engine::Node* coverDoodleNode(engine::Layer* drawLayer) = 0;
    // Called just before the doodle scene pops: take over what you keep.
    virtual void didDoodleFinish(engine::Node* background, engine::RenderTexture* doodle) = 0;

protected:
    ~DrawSceneDelegate() = default;
};

}  // namespace ZembraDraw
