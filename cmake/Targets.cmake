# The kinds of target in this tree.

# ovex_add_module(<name> SOURCES <file>... [DEPENDS <target>...])
#
# A folder's code as a static library. Shared libraries are put together from modules; tests link
# modules directly, which lets them reach what the shared libraries hide.
function(ovex_add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_DEPENDS})
endfunction()

# ovex_add_library(<name> MODULES <module>...)
#
# The deliverable lib<name>.so, holding the whole of each module and what it needs of theirs.
function(ovex_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "MODULES")
    list(TRANSFORM arg_MODULES REPLACE "(.+)" "$<TARGET_OBJECTS:\\1>" OUTPUT_VARIABLE objects)
    add_library(${name} SHARED ${objects} $<TARGET_OBJECTS:common_exception>)
    add_library(ovex::${name} ALIAS ${name})
    target_include_directories(${name} INTERFACE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)
    target_compile_features(${name} INTERFACE cxx_std_20)
    # `common` comes first, or CException would be taken from another deliverable and not be exported.
    target_link_libraries(${name} PRIVATE common ${arg_MODULES})
    # Several libraries hold the same code (common support, scoring); each calls its own copy.
    target_link_options(${name} PRIVATE LINKER:-Bsymbolic-functions LINKER:--as-needed)
    set(exports ${PROJECT_SOURCE_DIR}/cmake/exports.map)
    target_link_options(${name} PRIVATE LINKER:--version-script=${exports})
    if(NOT OVEX_SANITIZE)  # A sanitizer's run time comes with the program.
        target_link_options(${name} PRIVATE LINKER:--no-undefined)
    endif()
    set_target_properties(${name} PROPERTIES LINK_DEPENDS ${exports} INSTALL_RPATH $ORIGIN)
    install(TARGETS ${name} EXPORT ovexTargets INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ovex)
endfunction()

# ovex_add_test(<name> LABEL <label> SOURCES <file>... [DEPENDS <target>...])
#
# A GoogleTest program in build/tests. `ctest -L <label>` selects its cases.
function(ovex_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "SOURCES;DEPENDS")
    add_executable(${name} ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    # Optimising test bodies costs much build time and buys nothing.
    target_compile_options(${name} PRIVATE -O0)
    target_link_libraries(${name} PRIVATE ${arg_DEPENDS} test_support GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS ${arg_LABEL} TIMEOUT 300)
endfunction()

# ovex_add_benchmark(<name> SOURCES <file>... [DEPENDS <target>...])
#
# A Google Benchmark program in build/bench.
function(ovex_add_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
    add_executable(${name} ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
    target_link_libraries(${name} PRIVATE ${arg_DEPENDS} benchmark::benchmark_main)
endfunction()
