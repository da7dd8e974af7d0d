# One CMake library per floor of src/. The floors check (tools/check_floors.py) keeps includes pointing downwards.
set(CV_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wno-unused-parameter
    -Wno-gnu-zero-variadic-macro-arguments -Wno-nested-anon-types -Wno-gnu-anonymous-struct)
if(CV_WERROR)
  list(APPEND CV_WARNINGS -Werror)
endif()
set(CV_SANITIZER_FLAGS)
if(CV_SANITIZE)
  set(CV_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${CV_SANITIZER_FLAGS})
  add_link_options(${CV_SANITIZER_FLAGS})
endif()

# One precompiled header serves every library; REUSE_FROM needs identical flags, so all take them from here.
add_library(cv_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
target_compile_options(cv_pch PRIVATE ${CV_WARNINGS})
target_link_libraries(cv_pch PUBLIC fmt::fmt nlohmann_json::nlohmann_json)
target_precompile_headers(cv_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h)

function(cv_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${CV_WARNINGS})
  target_precompile_headers(${name} REUSE_FROM cv_pch)
endfunction()

function(cv_executable name)
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${CV_WARNINGS})
  target_precompile_headers(${name} REUSE_FROM cv_pch)
endfunction()
