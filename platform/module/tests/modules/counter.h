// A counter kept in a static library that the test program and both test modules link:
// each module must keep its own copy, as each plug-in keeps its own library globals.
#pragma once

// Exported on purpose: the test program exports its copy too, so a module would bind to
// the program's copy if it were not linked with -Bsymbolic.
extern "C" __attribute__((visibility("default"))) int platform_module_test_counter;

int CounterIncrement();
