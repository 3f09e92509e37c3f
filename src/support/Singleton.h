// One shared object of a type, made on first use and destroyed at process end.
#pragma once

template <class T>
class KXSingleton {
public:
    static T* instance() {
        static T object;
        return &object;
    }
};
