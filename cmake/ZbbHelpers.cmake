# Every library target collects the sources of its folders, so adding a file
# never means editing a CMakeLists.txt.
function(zbb_collect_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      "${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp" "${PROJECT_SOURCE_DIR}/src/${dir}/*.h")
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# A static library from whole folders; an empty folder still gives a linkable target.
# EXCLUDE names folders (under src/) inside them that belong to another library.
function(zbb_add_library name)
  cmake_parse_arguments(L "" "" "EXCLUDE" ${ARGN})
  zbb_collect_sources(srcs ${L_UNPARSED_ARGUMENTS})
  list(FILTER srcs INCLUDE REGEX "\\.cpp$")
  foreach(dir IN LISTS L_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "/src/${dir}/")
  endforeach()
  if(NOT srcs)
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${stub}" "// no sources yet\n")
    set(srcs "${stub}")
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
endfunction()

# One test program per tests/ folder, registered with CTest test by test.
include(GoogleTest)
function(zbb_add_test_program name)
  cmake_parse_arguments(T "" "ENVIRONMENT" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  if(NOT T_ENVIRONMENT)
    set(T_ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
  endif()
  add_executable(${name} ${T_SOURCES})
  if(name MATCHES "_(runtime|model|compute|project_format)$")
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE ZBB_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${T_ENVIRONMENT}" ${T_PROPERTIES})
endfunction()
