// Makes the next table describe its one-line classes (in a family's source); no include guard, on purpose.

#define MOVRA_FIELD(Class, Kind, ...) MOVRA_DESCRIBE_ONE_LINE(Class, Kind)
#define MOVRA_ACCESS(Class, Kind, ...) MOVRA_DESCRIBE_ONE_LINE(Class, Kind)
#define MOVRA_ALPHA(Class, ...) MOVRA_DESCRIBE_ONE_LINE(Class, TweenValueFloat)
#define MOVRA_ALPHA_ACCESS(Class, ...) MOVRA_DESCRIBE_ONE_LINE(Class, TweenValueFloat)
#define MOVRA_GLOBAL(Class, Kind, ...) MOVRA_DESCRIBE_ONE_LINE(Class, Kind)
#define MOVRA_GLOBAL_FIELD(Class, Kind, ...) MOVRA_DESCRIBE_ONE_LINE(Class, Kind)
#define MOVRA_CUSTOM(...)
#define MOVRA_CUSTOM_GLOBAL(...)
