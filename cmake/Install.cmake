# `cmake --install` gives the twelve libraries, the public headers and a package for find_package(ovex);
# the programs extract, server-host and workbench-host; and the English resources in share/ovex/english.

include(CMakePackageConfigHelpers)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/ovex)

install(DIRECTORY include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ovex)
install(EXPORT ovexTargets NAMESPACE ovex:: DESTINATION ${package_dir})

write_basic_package_version_file(ovexConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/ovexConfig.cmake ${PROJECT_BINARY_DIR}/ovexConfigVersion.cmake DESTINATION ${package_dir})

# The hosts load their plug-ins from the library folder beside bin, lib or CMAKE_INSTALL_LIBDIR; the
# server host and its plug-in both link the host's helper library, which comes along.
set(programs extract server-host workbench-host)
set_target_properties(${programs} PROPERTIES INSTALL_RPATH $ORIGIN/../${CMAKE_INSTALL_LIBDIR})
install(TARGETS ${programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS zqhelper LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})

# As the build makes them, with WordNet's words.
install(DIRECTORY ${PROJECT_BINARY_DIR}/examples/english/ DESTINATION ${CMAKE_INSTALL_DATADIR}/ovex/english)
