# Helpers that give every target of ours the same standard, warnings and include roots.

# Warnings are errors where the compiler is known (the dev and clang presets, CI); a plain configure
# with another compiler version must still build.
option(PP_WERROR "Treat warnings as errors" OFF)
set(PP_WARNINGS -Wall -Wextra -Wpedantic)
if(PP_WERROR)
  list(APPEND PP_WARNINGS -Werror)
endif()
# GCC 12 reports impossible overlaps inside std::string's operator+ once it is inlined at -O2
# ("..." + std::string(text) in a dozen places); GCC 13 no longer does.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND PP_WARNINGS -Wno-restrict)
endif()

if(PP_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# Each layer has its own include root, so that a wrong include does not compile: platform/ sees only
# itself, src/ sees itself and platform/, sim/ sees all three, tests, fuzz targets and benchmarks see
# everything. Includes are written from the repository root for platform/ and sim/
# ("platform/xml/Document.hpp") and from src/ for the system itself ("games/framework/Broker.hpp").
# platform/ and sim/ are reached through a folder of the build tree that holds one link to the layer.
set(PP_INCLUDE_ROOTS ${PROJECT_BINARY_DIR}/include)
foreach(layer platform sim)
  file(MAKE_DIRECTORY ${PP_INCLUDE_ROOTS}/${layer})
  if(NOT IS_SYMLINK ${PP_INCLUDE_ROOTS}/${layer}/${layer})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${PP_INCLUDE_ROOTS}/${layer}/${layer} SYMBOLIC)
  endif()
endforeach()
set(PP_ROOT_platform ${PP_INCLUDE_ROOTS}/platform)
set(PP_ROOT_src ${PROJECT_SOURCE_DIR}/src)
set(PP_ROOT_sim ${PP_INCLUDE_ROOTS}/sim)
set(PP_ROOT_tests ${PROJECT_SOURCE_DIR}/tests)

set(PP_LAYER_ROOTS_platform ${PP_ROOT_platform})
set(PP_LAYER_ROOTS_src ${PP_ROOT_src} ${PP_ROOT_platform})
set(PP_LAYER_ROOTS_sim ${PP_ROOT_sim} ${PP_ROOT_src} ${PP_ROOT_platform})
set(PP_LAYER_ROOTS_bench ${PP_LAYER_ROOTS_sim})
# Asset generators stand apart from the system: they see their own folder and the platform's headers.
set(PP_LAYER_ROOTS_tools ${PROJECT_SOURCE_DIR}/tools ${PP_ROOT_platform})
set(PP_LAYER_ROOTS_tests ${PP_ROOT_tests} ${PP_LAYER_ROOTS_sim})
set(PP_LAYER_ROOTS_fuzz ${PP_LAYER_ROOTS_tests})

# The layer of a target: LAYER when given, else the top folder of the directory that declares it.
function(pp_layer_of out given)
  if(given)
    set(layer ${given})
  else()
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" layer "${rel}")
  endif()
  if(NOT DEFINED PP_LAYER_ROOTS_${layer})
    message(FATAL_ERROR "no include roots for layer '${layer}' (${CMAKE_CURRENT_SOURCE_DIR}): "
      "give LAYER platform, src, sim, bench, tests, tools or fuzz")
  endif()
  set(${out} ${layer} PARENT_SCOPE)
endfunction()

# Include roots and warnings of one target of a layer. The roots are PRIVATE: a library's users get
# the roots of their own layer, never those of the library.
function(pp_target_setup name layer)
  target_include_directories(${name} PRIVATE ${PP_LAYER_ROOTS_${layer}})
  target_compile_options(${name} PRIVATE ${PP_WARNINGS})
endfunction()

# pp_library(<name> SOURCES ... [DEPS ...] [LAYER platform|src|sim])
function(pp_library name)
  cmake_parse_arguments(ARG "" "LAYER" "SOURCES;DEPS" ${ARGN})
  pp_layer_of(layer "${ARG_LAYER}")
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  pp_target_setup(${name} ${layer})
endfunction()

# pp_test(<name> SOURCES ... [DEPS ...] [LAYER ...]): one GoogleTest program, its cases registered
# with CTest.
function(pp_test name)
  cmake_parse_arguments(ARG "" "LAYER" "SOURCES;DEPS" ${ARGN})
  pp_layer_of(layer "${ARG_LAYER}")
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  pp_target_setup(${name} ${layer})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${name}."
    PROPERTIES ENVIRONMENT "PP_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures")
endfunction()

# pp_executable(<name> SOURCES ... [DEPS ...] [LAYER ...])
function(pp_executable name)
  cmake_parse_arguments(ARG "" "LAYER" "SOURCES;DEPS" ${ARGN})
  pp_layer_of(layer "${ARG_LAYER}")
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  pp_target_setup(${name} ${layer})
endfunction()

# GCC's unique symbols (static locals of inline functions, template statics) keep a shared library
# mapped after dlclose; code packages must really unload, and their static libraries come from here.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
# Code packages link static libraries of ours into shared libraries.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# The launcher's key pair, made once per build folder by tools/codesign and never committed: the
# secret key signs the packages the build makes, the public key is compiled into the launcher.
set(PP_SIGNING_FOLDER ${PROJECT_BINARY_DIR}/signing)
set(PP_SIGNING_SECRET ${PP_SIGNING_FOLDER}/launcher.secret)
set(PP_SIGNING_HEADER ${PP_SIGNING_FOLDER}/include/LauncherPublicKey.hpp)

# The platform libraries a program shares with the code packages it loads.
set(PP_PLATFORM_LIBRARIES platform_lang platform_events platform_xml platform_time platform_log
  platform_display platform_system platform_code platform_art platform_render platform_tween
  platform_host platform_ui platform_ui_styles platform_native)

# A program that loads code packages: it carries every object of the platform and exports its
# symbols, so that a package finds the one platform the program runs and carries no copy of its own.
# SHARED names libraries of the program's own that packages call into too (the bootstrap contract,
# the profiler): they are carried whole as well.
function(pp_export_platform name)
  cmake_parse_arguments(ARG "" "" "SHARED" ${ARGN})
  set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
  target_link_libraries(${name} PRIVATE ${PP_PLATFORM_LIBRARIES} ${ARG_SHARED})
  set(archives)
  foreach(library ${PP_PLATFORM_LIBRARIES} ${ARG_SHARED})
    list(APPEND archives $<TARGET_FILE:${library}>)
  endforeach()
  target_link_options(${name} PRIVATE -Wl,--whole-archive ${archives} -Wl,--no-whole-archive)
endfunction()

# pp_code_package(<name> SOURCES ... [ARCHIVES target ...] [LAYER ...]): a code package, a shared
# library loaded by a program made with pp_export_platform. It links the static libraries named in
# ARCHIVES by their files alone, so that none of the platform they use comes with them; the
# platform's symbols stay undefined until the package is loaded.
function(pp_code_package name)
  cmake_parse_arguments(ARG "" "LAYER" "SOURCES;ARCHIVES" ${ARGN})
  pp_layer_of(layer "${ARG_LAYER}")
  add_library(${name} MODULE ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES PREFIX "" POSITION_INDEPENDENT_CODE ON)
  pp_target_setup(${name} ${layer})
  set(files)
  foreach(archive ${ARG_ARCHIVES})
    add_dependencies(${name} ${archive})
    list(APPEND files $<TARGET_FILE:${archive}>)
  endforeach()
  if(files)
    # One group: the archives name each other in any order.
    target_link_libraries(${name} PRIVATE -Wl,--start-group ${files} -Wl,--end-group)
  endif()
endfunction()
