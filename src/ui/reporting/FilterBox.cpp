/*
 * Fills a combo box with one item per filter entry, storing each entry's FilterChoice as the
 * item's data. It then selects the entry whose choice turns the filter off.
 */
#include "ui/reporting/FilterBox.h"

#include <QComboBox>

#include <algorithm>

namespace nm {

void setFilterEntries(QComboBox *box, const FilterEntries &entries)
{
    box->clear();
    for (const FilterEntry &entry : entries)
        box->addItem(entry.text, QVariant::fromValue(entry.choice));
    const auto every = std::find_if(entries.cbegin(), entries.cend(),
                                    [](const FilterEntry &entry) { return entry.choice.isEvery(); });
    box->setCurrentIndex(static_cast<int>(every - entries.cbegin()));
}

} // namespace nm
