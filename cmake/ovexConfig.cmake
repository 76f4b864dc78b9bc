# Defines ovex::vyrcore, ovex::rulegrader, ovex::plexaml and a target for each of the other libraries.

include(CMakeFindDependencyMacro)
find_dependency(Boost)

include(${CMAKE_CURRENT_LIST_DIR}/ovexTargets.cmake)
