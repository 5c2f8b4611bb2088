// Makes the next table register its tweener classes; no include guard, on purpose.

#define MOVRA_ROW(Class, ...) Type::Of<Class>();
#define MOVRA_GLOBAL_ROW(Class, ...) Type::Of<Class>();
