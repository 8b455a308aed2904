# Helpers shared by the tree's CMakeLists files.
#
# Every folder lists its sources by glob, so that adding a file to a subsystem needs no edit here.

# tevora_library(NAME DIR [QT] [DEPS ...]): a static library from DIR/*.cpp (main.cpp excluded).
function(tevora_library name dir)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX ".*/main\\.cpp$")
  if(NOT srcs)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Gui Qt6::Core)
  endif()
endfunction()

# tevora_test(NAME DIR DEPS ...): one GoogleTest program from DIR/*.cpp, registered with CTest.
# Tests run on Qt's offscreen platform with a fixed 1024 x 768 screen.
function(tevora_test name dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main Qt6::Widgets)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    TEVORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}" TEVORA_BINARY_DIR="${PROJECT_BINARY_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/offscreen-1024x768.json;QT_QPA_FONTDIR=/usr/share/fonts/truetype/dejavu"
    TIMEOUT 600)
endfunction()
