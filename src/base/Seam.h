#pragma once
// A service that tests can replace: the program uses the real implementation
// (made on first use) until a test installs its own double, and gets the real
// one back when the test installs nullptr.

namespace numlab {

template <class Interface, class Real>
class Seam {
public:
    static Interface& get()
    {
        if (installedRef())
            return *installedRef();
        static Real real;
        return real;
    }
    static void install(Interface* replacement) { installedRef() = replacement; }

private:
    static Interface*& installedRef()
    {
        static Interface* installed = nullptr;
        return installed;
    }
};

} // namespace numlab
