#include "gui/kit/textroom.h"

#include "gui/kit/mnemonictext.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

namespace {

// The room a control needs beyond its design, along one axis.
struct TSpan {
    int start;
    int end;
    int extra;
};

// Moves along one axis: every design coordinate gets a shift that grows at
// the far edge of each control by the room it lacks, counted from the shift
// at its near edge. A longest path over the edges, so lined-up controls move
// together.
class TShifts {
public:
    explicit TShifts(std::vector<TSpan> spans)
    {
        std::sort(spans.begin(), spans.end(), [](const TSpan& a, const TSpan& b) { return a.end < b.end; });
        for (const TSpan& span : spans)
            FSteps.push_back({span.end, std::max(At(span.end), At(span.start) + span.extra)});
    }

    int At(int coordinate) const
    {
        int shift = 0;
        for (const auto& [edge, value] : FSteps)
            if (edge <= coordinate)
                shift = std::max(shift, value);
        return shift;
    }

private:
    std::vector<std::pair<int, int>> FSteps;
};

int ListWidthForColumns(const QTreeWidget* list)
{
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    return list->header()->length() + 2 * list->frameWidth() + scrollBar;
}

// What a label shows: only a label with a buddy has a mnemonic.
QString ShownText(const QLabel* label)
{
    return label->buddy() ? WithoutMnemonicMarks(label->text()) : label->text();
}

// A field's line of text inside its frame of two pixels and a pixel of
// margin above and below: the design's fields are drawn that tight.
constexpr int kFieldFrame = 6;

// What a control needs to show its whole text; a zero leaves that axis as
// designed. Fields need the height of a line, not the width of a text they
// may not have yet.
QSize Needed(QWidget* control)
{
    // One line of plain text; a label's size hint would lay it out three times.
    if (auto* label = qobject_cast<QLabel*>(control)) {
        const QFontMetrics metrics = label->fontMetrics();
        const int border = 2 * (label->frameWidth() + std::max(label->margin(), 0));
        const int textWidth = label->text().isEmpty() ? 0 : metrics.horizontalAdvance(ShownText(label)) + border;
        return {textWidth, metrics.height() + border};
    }
    if (qobject_cast<QLineEdit*>(control))
        return {0, control->fontMetrics().height() + kFieldFrame};
    if (qobject_cast<QComboBox*>(control))
        return {control->sizeHint().width(), control->fontMetrics().height() + kFieldFrame};
    if (qobject_cast<QAbstractButton*>(control))
        return control->sizeHint();
    if (qobject_cast<QGroupBox*>(control))
        return control->layout() ? control->minimumSizeHint() : QSize();
    if (auto* list = qobject_cast<QTreeWidget*>(control))
        return {ListWidthForColumns(list), 0};
    return {};
}

bool IsPlaced(const QWidget* control)
{
    const bool hiddenOnPurpose =
        control->testAttribute(Qt::WA_WState_ExplicitShowHide) && control->testAttribute(Qt::WA_WState_Hidden);
    return !control->isWindow() && !hiddenOnPurpose;
}

// A page never gets smaller than its design; what it needs beyond is its
// controls' extent with the margin the design leaves before the first of them.
// A sheet of the window has no design size of its own, only that extent.
QSize FittedSize(const QWidget* page, const QRect& designExtent, const QRect& fittedExtent)
{
    const QSize needed(fittedExtent.right() + 1 + designExtent.left(), fittedExtent.bottom() + 1 + designExtent.top());
    return page->isWindow() ? page->size().expandedTo(needed) : needed;
}

// The gap that must stay between a control and the next one below it.
constexpr int kLeastGap = 2;

// How far a control may grow down into the gap below it before it has to
// push what is there: the rows of a design leave more space than a line needs.
int RoomBelow(const QRect& control, const std::vector<QRect>& all)
{
    int room = -1;
    for (const QRect& other : all) {
        const bool sideBySide = other.left() > control.right() || other.right() < control.left();
        if (sideBySide || other.top() <= control.bottom())
            continue;
        const int gap = other.top() - control.bottom() - 1;
        room = room < 0 ? gap : std::min(room, gap);
    }
    return std::max(0, room - kLeastGap);
}

void MakeRoomInDesign(QWidget* page)
{
    std::vector<QWidget*> controls;
    std::vector<QRect> designs;
    for (QObject* child : page->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control && IsPlaced(control)) {
            controls.push_back(control);
            designs.push_back(control->geometry());
        }
    }
    std::vector<TSpan> across;
    std::vector<TSpan> down;
    std::vector<QSize> needed;
    QRect designExtent;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QRect& design = designs[i];
        needed.push_back(Needed(controls[i]).expandedTo(design.size()));
        const QSize extra = needed.back() - design.size();
        across.push_back({design.left(), design.left() + design.width(), extra.width()});
        down.push_back(
            {design.top(), design.top() + design.height(), std::max(0, extra.height() - RoomBelow(design, designs))});
        designExtent |= design;
    }
    const TShifts x(std::move(across));
    const TShifts y(std::move(down));
    QRect fittedExtent;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QRect& design = designs[i];
        const int left = design.left() + x.At(design.left());
        const int top = design.top() + y.At(design.top());
        const int right = design.left() + design.width() + x.At(design.left() + design.width());
        const int bottom = design.top() + design.height() + y.At(design.top() + design.height());
        controls[i]->setGeometry(left, top, right - left, std::max(bottom - top, needed[i].height()));
        fittedExtent |= controls[i]->geometry();
    }
    const QSize fitted = FittedSize(page, designExtent, fittedExtent);
    page->setMinimumSize(fitted);
    page->resize(fitted);
}

} // namespace

void MakeRoomForText(QWidget* page)
{
    // Lists in a layout would be squeezed to a scrolling viewport.
    for (QTreeWidget* list : page->findChildren<QTreeWidget*>())
        list->setMinimumWidth(std::max(list->minimumWidth(), ListWidthForColumns(list)));
    // Tabs would scroll or be elided rather than make their widget wider.
    for (QTabBar* tabs : page->findChildren<QTabBar*>()) {
        tabs->setUsesScrollButtons(false);
        tabs->setElideMode(Qt::ElideNone);
    }
    if (page->layout()) {
        page->resize(page->size().expandedTo(page->minimumSizeHint()));
        return;
    }
    MakeRoomInDesign(page);
}

void ShowStartOfOutputs(QWidget* page)
{
    // A write leaves the cursor at the end even when the text stays the same,
    // so watch the cursor, not the text; what the user typed or selected is
    // his.
    for (QLineEdit* field : page->findChildren<QLineEdit*>())
        QObject::connect(field, &QLineEdit::cursorPositionChanged, field, [field](int, int position) {
            const bool leftByWrite =
                position > 0 && position == field->text().size() && !field->isModified() && !field->hasSelectedText();
            if (leftByWrite && !field->hasFocus())
                field->setCursorPosition(0);
        });
}
