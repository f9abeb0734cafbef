#pragma once
// Which window Tab and Shift+Tab move the focus to, over the child windows in stacking order. Portable.
#include <vector>

// stops[i]: child i may take the focus (enabled, shown, tab stop). current: the index of the child
// that has the focus, -1 when none of them has it. Returns the index of the next stop after current
// (backward: before it), wrapping round; -1 when there is no stop at all.
int tab_order_next(const std::vector<bool>& stops, int current, bool backward);
