#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QAction;
class QWidget;

// Called with a caption's key and its current text; returns the text to show
// instead, or nothing to leave it.
using CaptionVisitor = std::function<std::optional<QString>(const std::string& key, const QString& text)>;

// Visits every non-empty caption of `root`'s own design, keyed in lower case
// by the class of `root`: "<class>.caption" for its window title,
// "<class>.<control>.caption" for a label, button or group box and for the
// sheet of a tab widget, "<class>.<control>.column<i>" for a tree column and
// "<class>.<control>.item<i>" for a combo box or list item, and
// "<class>.<control>.tooltip" for the tooltip of a control or of an action
// of the design. Child pages (their
// class starts with "Tfkv") are passed over: they translate themselves.
void ForEachCaption(QWidget* root, const CaptionVisitor& visit);

// An action's tooltip as shown: `text`, then the action's shortcut in
// brackets if it has one. The caption walk keys `text` alone.
QString ToolTipWithShortcut(const QString& text, const QAction* action);

// Replaces the captions of `root` and of the controls of its stored design
// with their installed translations. Translated labels show plain text.
void TranslateCaptions(QWidget* root);
