#pragma once
#include "db/schema.h"

// Every table of the program, from every subsystem.
Schema buildSchema();
