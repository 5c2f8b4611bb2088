// Makes the next table declare its one-line classes (in a family's header); no include guard, on purpose.

#define MOVRA_FIELD MOVRA_DECLARE_FIELD
#define MOVRA_ACCESS MOVRA_DECLARE_ACCESS
#define MOVRA_ALPHA MOVRA_DECLARE_ALPHA
#define MOVRA_ALPHA_ACCESS MOVRA_DECLARE_ALPHA_ACCESS
#define MOVRA_GLOBAL MOVRA_DECLARE_GLOBAL
#define MOVRA_GLOBAL_FIELD MOVRA_DECLARE_GLOBAL_FIELD
#define MOVRA_CUSTOM(...)
#define MOVRA_CUSTOM_GLOBAL(...)
