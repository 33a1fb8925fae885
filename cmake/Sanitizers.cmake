# The sanitized build: memory errors, leaks, undefined behaviour and misuse of the standard library end the program.
# It also counts the branches taken, which is what steers the fuzzers in tests/fuzz.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    message(FATAL_ERROR "ORMASET_SANITIZE needs Clang, for libFuzzer; ./test --sanitized sets that up")
endif()

set(CMAKE_CXX_FLAGS_RELEASE "-O1 -gline-tables-only -fno-omit-frame-pointer")
set(sanitizers -fsanitize=address,undefined,float-cast-overflow,fuzzer-no-link)
add_compile_options(${sanitizers})
add_link_options(${sanitizers})
add_compile_definitions(_GLIBCXX_ASSERTIONS)
# Warnings are the business of the ordinary build; this compiler has some for the standard library itself.
add_compile_options(-w)

# Every program carries the options, so that it behaves the same under ctest, in a debugger and by hand.
add_library(sanitizer_options OBJECT tests/support/sanitizers/Options.cpp)
link_libraries("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:sanitizer_options>>")
