#include "app/registry_forms.h"

// Each subsystem adds the forms it builds through its own add...Forms function.
const FormTable &formTable()
{
    static const FormTable table = [] {
        FormTable forms;
        return forms;
    }();
    return table;
}
