/*
 * Maps the nine field indexes onto a draw's texts and turns the number texts into values through
 * DrawFile::numberFieldValue. The writable field() reuses the read-only switch.
 */
#include "drawdb/DrawRecord.h"

#include "drawdb/DrawFile.h"

namespace nm {

QString &DrawRecord::field(int i)
{
    return const_cast<QString &>(std::as_const(*this).field(i));
}

const QString &DrawRecord::field(int i) const
{
    switch (i) {
    case 0: return B1;
    case 1: return B2;
    case 2: return B3;
    case 3: return B4;
    case 4: return B5;
    case 5: return B6;
    case 6: return DrawDay;
    case 7: return BB;
    // Any index other than 0 to 7, not only 8, gives the date.
    default: return DrawDate;
    }
}

std::array<int, 6> DrawRecord::mainNumbers() const
{
    std::array<int, 6> out{};
    for (int i = 0; i < 6; ++i)
        out[static_cast<size_t>(i)] = DrawFile::numberFieldValue(field(i));
    return out;
}

int DrawRecord::bonusNumber() const
{
    return DrawFile::numberFieldValue(BB);
}

} // namespace nm
