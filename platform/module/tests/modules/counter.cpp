// The counter of the static test library.
#include "platform/module/tests/modules/counter.h"

int platform_module_test_counter = 0;

int CounterIncrement() {
    return ++platform_module_test_counter;
}
