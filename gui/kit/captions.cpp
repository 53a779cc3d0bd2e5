/*
 * Walks a widget tree and offers its captions, each under a lower-case key, to a visitor whose
 * answer may replace them. ForEachCaption builds a CaptionWalk for the root, which takes the
 * window title, then the root's own actions, then the descendants depth first. Every text goes
 * through Visit, which pairs the key and current text with a small setter that runs only when the
 * visitor answers. TranslateCaptions is one such visitor: it looks up the key and ignores the
 * current text.
 */
#include "gui/kit/captions.h"

#include "core/i18n/messages.h"
#include "gui/kit/accessiblenames.h"
#include "gui/kit/utf8text.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWidget>

namespace {

bool IsPage(const QObject* object)
{
    // className() names the most derived class that declares Q_OBJECT, so a page without that
    // macro reports its base's name and is walked like an ordinary control.
    return QByteArray(object->metaObject()->className()).startsWith("Tfkv");
}

class CaptionWalk {
public:
    CaptionWalk(QWidget* root, const CaptionVisitor& visit)
        : FClass(QByteArray(root->metaObject()->className()).toLower().toStdString())
        , FVisit(visit)
    {
    }

    template <typename Apply>
    void Visit(const std::string& key, const QString& text, Apply apply) const
    {
        if (text.isEmpty())
            return;
        // No answer leaves the widget untouched, while an answer holding an empty string is
        // applied and blanks the caption.
        if (std::optional<QString> replacement = FVisit(key, text))
            apply(*replacement);
    }

    std::string Key(const QString& objectName, std::string_view suffix) const
    {
        // For a root of class "TMain" and a control "lblGain", the suffix "caption" gives
        // "tmain.lblgain.caption". The suffix is not lowered here, so callers pass it in lower
        // case.
        return FClass + '.' + objectName.toLower().toStdString() + '.' + std::string(suffix);
    }

    void Root(QWidget* root) const
    {
        Visit(FClass + ".caption", root->windowTitle(), [root](const QString& text) { root->setWindowTitle(text); });
        Actions(root);
        Descendants(root);
    }

private:
    void Descendants(QWidget* parent) const
    {
        // This is the parent's live child list, so a visitor must not add or remove children
        // during the walk.
        for (QObject* child : parent->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            // Skipping a page skips its whole subtree, as the recursion below is not reached. The
            // root is not tested, so a page can be the root of its own walk.
            if (!widget || IsPage(widget))
                continue;
            Control(widget);
            Descendants(widget);
        }
    }

    // A design's actions are children of its root.
    void Actions(QWidget* root) const
    {
        for (QAction* action : root->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
            const QString name = action->objectName();
            // Without a tooltip of its own an action answers its text.
            if (name.isEmpty() || action->toolTip() == QString(action->text()).remove('&'))
                continue;
            // The shortcut shown after the text is no part of the caption.
            QString text = action->toolTip();
            // With empty text this yields just the suffix to cut. For "Save (Ctrl+S)" it is "
            // (Ctrl+S)", nine characters, and the visitor sees "Save". The setter below adds the
            // suffix again, so without the cut a replacement built from the visited text would
            // show the shortcut twice.
            const QString shown = ToolTipWithShortcut({}, action);
            if (!shown.isEmpty() && text.endsWith(shown))
                text.chop(shown.size());
            Visit(Key(name, "tooltip"), text,
                [action](const QString& translated) { action->setToolTip(ToolTipWithShortcut(translated, action)); });
        }
    }

    void Control(QWidget* widget) const
    {
        const QString name = widget->objectName();
        // Sheets are keyed by their own object names, so they are handled before the return for an
        // unnamed control; an unnamed tab widget still gets its tabs visited.
        if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                const QString sheet = tabs->widget(i)->objectName();
                if (!sheet.isEmpty())
                    Visit(Key(sheet, "caption"), tabs->tabText(i),
                        [tabs, i](const QString& text) { tabs->setTabText(i, text); });
            }
        }
        if (name.isEmpty())
            return;
        Visit(Key(name, "tooltip"), widget->toolTip(), [widget](const QString& text) { widget->setToolTip(text); });
        // Qt names the scroll buttons of a tab bar itself.
        if (!IsNamedAfterCaptions(widget) && !qobject_cast<QTabBar*>(widget->parentWidget()))
            Visit(Key(name, "accessiblename"), widget->accessibleName(),
                [widget](const QString& text) { widget->setAccessibleName(text); });
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            Visit(Key(name, "caption"), label->text(), [label](const QString& text) {
                // Set before the text, so that a replacement holding something like "<b>" is not
                // detected as rich text.
                label->setTextFormat(Qt::PlainText);
                label->setText(text);
            });
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            Visit(Key(name, "caption"), button->text(), [button](const QString& text) { button->setText(text); });
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            Visit(Key(name, "caption"), group->title(), [group](const QString& text) { group->setTitle(text); });
        } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
            QTreeWidgetItem* header = tree->headerItem();
            // Columns are keyed by position from 0, so moving a column in the design moves it to
            // another key.
            for (int i = 0; header && i < header->columnCount(); ++i)
                Visit(Key(name, "column" + std::to_string(i)), header->text(i),
                    [header, i](const QString& text) { header->setText(i, text); });
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // Items too are keyed by position: the third is "item2", and inserting one shifts the
            // keys of those after it. Items added after the walk keep the text they were given.
            for (int i = 0; i < combo->count(); ++i)
                Visit(Key(name, "item" + std::to_string(i)), combo->itemText(i),
                    [combo, i](const QString& text) { combo->setItemText(i, text); });
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                Visit(Key(name, "item" + std::to_string(i)), list->item(i)->text(),
                    [list, i](const QString& text) { list->item(i)->setText(text); });
        }
    }

    // The root's class, not that of the direct parent, prefixes the key at every depth. Two
    // controls under one root whose names differ only in case therefore share their keys.
    std::string FClass;
    // Held by reference: the visitor must outlive the walk, which ForEachCaption ensures by using
    // the walk as a temporary.
    const CaptionVisitor& FVisit;
};

} // namespace

QString ToolTipWithShortcut(const QString& text, const QAction* action)
{
    if (action->shortcut().isEmpty())
        return text;
    return text + QStringLiteral(" (") + action->shortcut().toString(QKeySequence::NativeText) + ')';
}

void ForEachCaption(QWidget* root, const CaptionVisitor& visit)
{
    if (root)
        CaptionWalk(root, visit).Root(root);
}

void TranslateCaptions(QWidget* root)
{
    ForEachCaption(root, [](const std::string& key, const QString&) -> std::optional<QString> {
        const std::string_view translation = kavlo::TranslatedText(key, {});
        // An empty result counts as no translation, and the caption stays as it is now shown
        // rather than being blanked.
        if (translation.empty())
            return std::nullopt;
        return ToQString(translation);
    });
}
