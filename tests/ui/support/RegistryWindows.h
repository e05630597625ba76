#pragma once

#include "ui/registry/WindowRegistry.h"

#include <QPointer>

#include <initializer_list>

namespace nm::test {

// Windows wired as the frame wires them, without the frame: a registry that
// knows the given kinds. open<T>() makes and shows one; every window the
// registry opened is deleted at the end, before anything made earlier in the
// test (a database, a program folder) goes.
struct RegistryWindows {
    WindowRegistry registry;

    explicit RegistryWindows(std::initializer_list<WindowRegistry::Kind> kinds)
    {
        for (const WindowRegistry::Kind &kind : kinds)
            registry.add(kind);
    }
    ~RegistryWindows()
    {
        for (QWidget *open : registry.openWindows())
            delete open;
    }
    RegistryWindows(const RegistryWindows &) = delete;
    RegistryWindows &operator=(const RegistryWindows &) = delete;

    template <class T> QPointer<T> open()
    {
        T *w = registry.open<T>();
        if (w)
            w->show();
        return w;
    }
};

} // namespace nm::test
