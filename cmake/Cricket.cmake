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
  foreach(header ${headers})
    get_filename_component(header_name ${header} NAME)
    if(header_name IN_LIST ARG_PRIVATE_HEADERS)
      file(CREATE_LINK ${header} ${private_root}/${rel}/${header_name} SYMBOLIC)
    else()
      file(CREATE_LINK ${header} ${public_root}/${rel}/${header_name} SYMBOLIC)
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
