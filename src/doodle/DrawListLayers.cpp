// The cell grids: layout, selection and the cells of each kind.
#include "doodle/DrawListLayers.h"

#include <algorithm>

#include "doodle/ResourcesLoader.h"
#include "engine/node/Sprite.h"

using namespace engine;

namespace ZembraDraw {

// Must run before setLayout, which divides this content size among the cells. It makes no cells
// itself; the subclasses do that after calling it.
bool DrawCellGrid::initWithWidthAndHeight(float width, float height) {
    if (!Node::init()) return false;
    setContentSize({width, height});
    setListener(nullptr);
    setValueChangedSelector(nullptr);
    return true;
}

void DrawCellGrid::setSelectedIndex(int index) {
    // Stored even when there are no cells yet, so the getter returns the requested index. Nothing
    // is reported to the listener from here.
    selectedIndex_ = index;
    if (buttons_.empty()) return;
    for (ControlButton* b : buttons_) b->setEnabled(true);
    if (index >= 0 && std::size_t(index) < buttons_.size()) buttons_[std::size_t(index)]->setEnabled(false);
}

void DrawCellGrid::setAllButtons(ButtonArray buttons) {
    // The old cells leave the node while buttons_ still lists them; once the list is replaced, the
    // grid could no longer find them. New cells get neither a position nor the stored selection,
    // so setLayout and setSelectedIndex have to follow.
    for (ControlButton* b : buttons_) b->removeFromParentAndCleanup(true);
    buttons_ = std::move(buttons);
    for (ControlButton* b : buttons_) addChild(b, 0);
}

void DrawCellGrid::setLayout(const std::vector<int>& counts) {
    layout_ = counts;
    if (counts.empty()) return;
    // The widest row sets the cell width for all rows. With {6, 6, 6, 6} on a 600 by 400 grid each
    // cell is 100 by 100, and cell 7 falls in row 1, column 1, centred at x = 150, y = 250.
    const int columns = *std::max_element(counts.begin(), counts.end());
    const int rows = int(counts.size());
    if (columns <= 0) return;
    const double cw = getContentSize().width / double(columns), ch = getContentSize().height / double(rows);
    std::size_t k = 0;
    for (int r = 0; r < rows; ++r) {
        const std::size_t first = k;
        // The test for a positive count comes before the cast to size_t, where a negative count
        // would turn into a huge one. If the buttons run out, the remaining places stay empty;
        // buttons beyond the sum of the counts are not positioned.
        while (counts[std::size_t(r)] > 0 && k < buttons_.size() &&
               k < first + std::size_t(counts[std::size_t(r)])) {
            buttons_[k]->setPosition(float(cw * (double(k - first) + 0.5)), float(ch * (rows - r - 0.5)));
            ++k;
        }
    }
}

void DrawCellGrid::penCellSelectedCallback(Object* sender) {
    auto* cell = dynamic_cast<Node*>(sender);
    if (!cell) return;
    // The tag gives the index back: 10089 is cell 3. Selecting comes before reporting, so the
    // listener reads the new index.
    setSelectedIndex(cell->getTag() - kListButtonTagBase);
    reportValueChanged(this);
}

// Either background may be null and is then left unset. The cell is not yet a child of the grid;
// setAllButtons adds it.
QMPlusControlButton* DrawCellGrid::makeCell(Scale9Sprite* normal, Scale9Sprite* selected, int index) {
    QMPlusControlButton* cell = QMPlusControlButton::create();
    if (normal) {
        cell->setBackgroundSpriteForState(normal, ControlState::Normal);
        cell->setPreferredSize(normal->getOriginalSize());
    }
    if (selected) cell->setBackgroundSpriteForState(selected, ControlState::Disabled);
    cell->setZoomOnTouchDown(false);
    cell->setTag(kListButtonTagBase + index);
    cell->addTargetWithActionForControlEvents(
        this, [this](Object* sender, ControlEvent) { penCellSelectedCallback(sender); },
        ControlEvent::TouchDown);
    return cell;
}

bool DrawPensListLayer::initWithWidthAndHeight(float width, float height) {
    if (!DrawCellGrid::initWithWidthAndHeight(width, height)) return false;
    // Makes the stored kind differ from 0, since setPenType does nothing when the kind is
    // unchanged.
    penType_ = PenTypeNone;
    setPenType(0);
    return true;
}

namespace {

// A cell background with the kind's swatch in the colour of entry i.
Scale9Sprite* swatchBackground(const char* frame, int type, std::size_t i, float lower) {
    // The entry i must be below entriesOf(type), as the lists are indexed without a check. Each
    // call makes a new background, so the normal and selected looks of a cell share no sprite.
    Scale9Sprite* bg = frameBackground(frame);
    if (!bg) return nullptr;
    const ResourcesLoader* r = resources();
    auto add = [&](const char* swatch, float scale, Color3B c) {
        if (Sprite* s = addIcon(bg, swatch, scale, lower)) s->setColor(c);
    };
    switch (type) {
        case 0:
            add("draw_qbbc.png", 1.0f, r->getNormalPenFiles()[i].color);
            break;
        case 1:
            add("draw_scb.png", 0.6f, r->getLightPenFiles()[i].color);
            break;
        case 2:
            add("draw_sscb1.png", 1.0f, r->getDoubleColorPenFiles()[i].insideColor);
            add("draw_sscb2.png", 1.0f, r->getDoubleColorPenFiles()[i].outsideColor);
            break;
        case 3:
            add("draw_fbbc.png", 1.0f, r->getChalkPenFiles()[i].color);
            break;
    }
    return bg;
}

// An unknown kind counts as zero entries, so a loop over it makes no cells.
std::size_t entriesOf(int type) {
    const ResourcesLoader* r = resources();
    switch (type) {
        case 0:
            return r->getNormalPenFiles().size();
        case 1:
            return r->getLightPenFiles().size();
        case 2:
            return r->getDoubleColorPenFiles().size();
        case 3:
            return r->getChalkPenFiles().size();
        default:
            return 0;
    }
}

}  // namespace

void DrawPensListLayer::setPenType(int type) {
    // Asking for the kind already shown keeps the existing cells and their selection.
    if (type == penType_) return;
    penType_ = type;
    // A kind outside 0 to 4 is remembered, but the cells of the previous kind stay.
    if (type < 0 || type > 4) return;
    ButtonArray cells;
    if (type == 4) {
        // The single cell has no selected background; the layout {1} centres it in the grid.
        cells.push_back(makeCell(frameBackground("draw_cbd.png"), nullptr, 0));
        setAllButtons(std::move(cells));
        setLayout({1});
        return;
    }
    // Indexed by kind: the checks above leave only 0 to 3 at this point. The value goes to the
    // selected look only, while the normal look passes 0.
    constexpr float kLowered[] = {1, 1, 2, 4};
    for (std::size_t i = 0; i < entriesOf(type); ++i)
        cells.push_back(makeCell(swatchBackground("draw_xzd1.png", type, i, 0),
                                 swatchBackground("draw_xzd.png", type, i, kLowered[type]), int(i)));
    setAllButtons(std::move(cells));
    // Offers 24 places; a shorter colour list leaves the last ones empty.
    setLayout({6, 6, 6, 6});
}

bool DrawStampsListLayer::initWithWidthAndHeight(float width, float height) {
    if (!DrawCellGrid::initWithWidthAndHeight(width, height)) return false;
    loadButtons();
    return true;
}

void DrawStampsListLayer::loadButtons() {
    ButtonArray cells;
    const auto& stamps = resources()->getStampFiles();
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        // Points into the loader's own string; the reference to the list, not a copy, keeps it
        // valid through the loop.
        const char* frame = stamps[i].fileName.c_str();
        Scale9Sprite* normal = frameBackground("draw_xkd.png");
        Scale9Sprite* selected = frameBackground("draw_xjd.png");
        addIcon(normal, frame, 0.45f);
        addIcon(selected, frame, 0.45f, 1);
        cells.push_back(makeCell(normal, selected, int(i)));
    }
    // Replaces whatever cells there were, so loading again does not pile up a second set.
    setAllButtons(std::move(cells));
    setLayout({4, 4, 4, 4, 4, 4});
}

}  // namespace ZembraDraw
