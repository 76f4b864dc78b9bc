# `cmake --install` gives the twelve libraries, the public headers and a package for find_package(ovex).

include(CMakePackageConfigHelpers)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/ovex)

install(DIRECTORY include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ovex)
install(EXPORT ovexTargets NAMESPACE ovex:: DESTINATION ${package_dir})

write_basic_package_version_file(ovexConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/ovexConfig.cmake ${PROJECT_BINARY_DIR}/ovexConfigVersion.cmake DESTINATION ${package_dir})
