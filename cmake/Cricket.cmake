# One library per source folder: every .cpp except *_test.cpp goes into the library; the
# *_test.cpp files form one test binary registered with CTest.
#
#   cricket_module(engine_core DEPS engine_log glm::glm [TEST_DEPS ...] [PRIVATE_HEADERS a.h ...])
#
# Each library has its own include root in the build tree, holding links to its public headers
# under the folder's path (src/match/scoring/x.h is reached as "match/scoring/x.h"). A library
# sees only its own headers and those of the libraries it links, so an include that points the
# wrong way, or at a library not declared in DEPS, fails to compile. PRIVATE_HEADERS are seen
# by the library and its tests only.
#
# Every header is compiled on its own (cricket_header_checks), and the libraries a folder's files
# include are written down for the check that DEPS names exactly those (scripts/check-deps).
function(cricket_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS;PRIVATE_HEADERS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(REMOVE_ITEM sources ${tests} "")

  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(public_root ${CMAKE_BINARY_DIR}/include/${name})
  set(private_root ${CMAKE_BINARY_DIR}/include-private/${name})
  file(REMOVE_RECURSE ${public_root} ${private_root})
  file(MAKE_DIRECTORY ${public_root}/${rel} ${private_root}/${rel})
  set(public_headers)
  set(private_headers)
  foreach(header_name ${ARG_PRIVATE_HEADERS})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${header_name})
      message(FATAL_ERROR "${name}: PRIVATE_HEADERS names ${header_name}, which is not in ${rel}")
    endif()
  endforeach()
  foreach(header ${headers})
    get_filename_component(header_name ${header} NAME)
    if(header_name IN_LIST ARG_PRIVATE_HEADERS)
      file(CREATE_LINK ${header} ${private_root}/${rel}/${header_name} SYMBOLIC)
      list(APPEND private_headers ${rel}/${header_name})
    else()
      file(CREATE_LINK ${header} ${public_root}/${rel}/${header_name} SYMBOLIC)
      list(APPEND public_headers ${rel}/${header_name})
    endif()
  endforeach()

  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${public_root} PRIVATE ${private_root})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    cricket_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${public_root})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  cricket_header_checks(${name} HEADERS ${public_headers})
  # A private header is checked as the library's sources and tests see it (test fixtures are
  # private headers too).
  cricket_header_checks(${name}_private HEADERS ${private_headers}
    LINK ${name} ${ARG_TEST_DEPS} GTest::gmock GTest::gtest
    INCLUDE ${private_root} $<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>)

  # What the check of declared libraries reads: the folder, its files' include root and DEPS.
  set(own_deps ${ARG_DEPS})
  set(own_test_deps ${ARG_TEST_DEPS})
  list(FILTER own_deps INCLUDE REGEX "^(cricket|engine)_")
  list(FILTER own_test_deps INCLUDE REGEX "^(cricket|engine)_")
  string(REPLACE ";" " " deps_line "${own_deps}")
  string(REPLACE ";" " " test_deps_line "${own_test_deps}")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/layering/${name}.deps
    CONTENT "folder ${rel}\ndeps ${deps_line}\ntest_deps ${test_deps_line}\n")

  if(tests)
    add_executable(${name}_tests ${tests})
    target_include_directories(${name}_tests PRIVATE ${private_root})
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gmock GTest::gtest_main)
    cricket_warnings(${name}_tests)
    # Parameterised cases are named by their name generators alone: a printed parameter value
    # (the bytes of a struct) differs from build to build.
    gtest_discover_tests(${name}_tests NO_PRETTY_VALUES
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      PROPERTIES ENVIRONMENT "CRICKET_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# Compiles each header (given by its path under an include root, "match/scoring/x.h") alone, in a
# one-line source of its own, against the interface of the library LINK (default: the one named),
# so a header that leans on its includers' includes, or includes upward, fails the build even when
# no source of its library includes it. EXCLUDE_FROM_ALL leaves the check to be built by hand.
function(cricket_header_checks name)
  cmake_parse_arguments(ARG "EXCLUDE_FROM_ALL" "" "LINK;INCLUDE;HEADERS" ${ARGN})
  if(NOT ARG_HEADERS)
    return()
  endif()
  if(NOT ARG_LINK)
    set(ARG_LINK ${name})
  endif()
  set(sources)
  foreach(header ${ARG_HEADERS})
    set(source ${CMAKE_BINARY_DIR}/header-checks/${name}/${header}.cpp)
    # Written only when it changes, so a new configure rebuilds nothing.
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
    list(APPEND sources ${source})
  endforeach()
  if(ARG_EXCLUDE_FROM_ALL OR NOT CRICKET_HEADER_CHECKS)
    add_library(${name}_header_checks OBJECT EXCLUDE_FROM_ALL ${sources})
  else()
    add_library(${name}_header_checks OBJECT ${sources})
  endif()
  target_link_libraries(${name}_header_checks PRIVATE ${ARG_LINK})
  if(ARG_INCLUDE)
    target_include_directories(${name}_header_checks PRIVATE ${ARG_INCLUDE})
  endif()
  cricket_warnings(${name}_header_checks)
endfunction()

# The headers of a folder outside src/ (the app, the whole-game tests, the tools, the benchmarks),
# each compiled alone as `target`, which includes it, sees it: with its libraries, its include
# folders and its definitions, and the folder itself as the include root.
function(cricket_header_checks_as target)
  cmake_parse_arguments(ARG "" "" "HEADERS" ${ARGN})
  if(NOT TARGET ${target})
    return()
  endif()
  cricket_header_checks(${target}_own HEADERS ${ARG_HEADERS}
    LINK "$<TARGET_PROPERTY:${target},LINK_LIBRARIES>"
    INCLUDE ${CMAKE_CURRENT_SOURCE_DIR} "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
  target_compile_definitions(${target}_own_header_checks PRIVATE
    "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
endfunction()

function(cricket_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# A Google Benchmark binary under bench/.
function(cricket_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  # A benchmark joins the build once the libraries it measures exist.
  foreach(dep ${ARG_DEPS})
    if(NOT TARGET ${dep})
      return()
    endif()
  endforeach()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  cricket_warnings(${name})
endfunction()

# Window tests run each on an X server of its own (scripts/on-own-display), so they run in
# parallel like the rest. Empty where there is no Xvfb: the tests then need a display of their own.
find_program(CRICKET_XVFB Xvfb)
if(CRICKET_XVFB)
  set(CRICKET_ON_DISPLAY ${PROJECT_SOURCE_DIR}/scripts/on-own-display)
else()
  set(CRICKET_ON_DISPLAY "")
endif()
