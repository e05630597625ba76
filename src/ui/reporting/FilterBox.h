#pragma once

#include "reporting/FilterChoice.h"

class QComboBox;

namespace nm {

// Fills a filter box with its entries, each carrying its choice, and shows
// the one that turns the filter off.
void setFilterEntries(QComboBox *box, const FilterEntries &entries);

} // namespace nm
