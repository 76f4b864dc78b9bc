# Third-party libraries. scripts/packages.txt lists the Debian packages that provide them.

find_package(Boost REQUIRED COMPONENTS regex)
find_package(ICU REQUIRED COMPONENTS uc)
find_package(OpenMP REQUIRED COMPONENTS CXX)
find_package(Threads REQUIRED)
find_package(XercesC REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
