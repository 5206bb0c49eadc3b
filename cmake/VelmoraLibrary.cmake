# velmora_add_library(<name> SOURCES <files...> LIBS <targets...>)
# One static library per folder, from the sources it lists; a listed file that is missing stops
# the configure. Headers are included by their path from the source root ("engine/Game.h"), so
# every include names the folder, and so the layer, it reaches into.
function(velmora_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    message(FATAL_ERROR "velmora_add_library(${name}): no SOURCES")
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()
