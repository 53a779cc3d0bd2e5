#pragma once

class QTreeWidget;

// A list whose columns are wider than any window may be (an IPv6 plan's
// addresses and counts) scrolls across instead of widening its page; its
// columns still fit their captions.
void LetScrollAcross(QTreeWidget* list);
bool ScrollsAcross(const QTreeWidget* list);
