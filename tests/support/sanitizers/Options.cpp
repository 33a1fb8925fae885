// The sanitizers ask each program of the sanitized build for these when it starts. Their exit status is none of the
// program's own, so that a test which expects a failure does not take a report for it.

// The runtime fixes these names, reserved as they are.
// NOLINTBEGIN(bugprone-reserved-identifier)

extern "C" const char* __asan_default_options()
{
    return "exitcode=70:handle_abort=1:detect_stack_use_after_return=1:check_initialization_order=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "exitcode=70:halt_on_error=1:print_stacktrace=1";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

// NOLINTEND(bugprone-reserved-identifier)
