#include "app/registry_forms.h"

// Each subsystem adds the forms it builds, one row per form.
const FormTable &formTable()
{
    static const FormTable table = [] {
        FormTable forms;
        return forms;
    }();
    return table;
}
