// Told by the spend-gems dialog that the player has paid.
#pragma once

namespace engine {
class Node;
}

class MiniGamePurchaseFinishedDelegate {
public:
    // The dialog passes null.
    virtual void purchaseFinished(engine::Node* node) = 0;

protected:
    ~MiniGamePurchaseFinishedDelegate() = default;
};
