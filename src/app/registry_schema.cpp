#include "app/registry_schema.h"
#include "db/foundation_schema.h"

// Each subsystem adds its tables here, after the foundation's.
Schema buildSchema()
{
    Schema schema;
    addFoundationSchema(schema);
    return schema;
}
