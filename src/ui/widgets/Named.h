#pragma once

#include <QLabel>
#include <QString>

namespace nm {

// Gives a new widget (or action) the object name by which tests and tools find
// it, and hands it back: `auto *b = named(new QPushButton(text, this), "Command1");`
template <class W> W *named(W *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

// The object name of element i of a widget array: elementName("Label7", 3)
// is "Label7(3)".
inline QString elementName(const QString &array, int i)
{
    return array + u'(' + QString::number(i) + u')';
}
inline QString elementName(const char *array, int i) { return elementName(QString::fromLatin1(array), i); }

// A named label whose text wraps at its width.
inline QLabel *namedLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = named(new QLabel(text, parent), name);
    l->setWordWrap(true);
    return l;
}

} // namespace nm
