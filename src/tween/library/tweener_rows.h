// The row kinds of the tables of component tweeners (the `*.def` files), included at the top of each table; no
// include guard, on purpose. A row holds the full names of one tweener: its class, value kind, target, how it is bound,
// the `Movra` factory, the shortcut namespace and method, and the overload form (see tween/api/movra_forms.h).
//
//   MOVRA_FIELD(Class, Kind, Target, field, Factory, Extension, Method, Form)     a public field of the target
//   MOVRA_ACCESS(Class, Kind, Target, Getter, Setter, Factory, Extension, Method, Form)
//   MOVRA_ALPHA(Class, Target, field, Factory, Extension, Method)   the alpha of a colour field, keeping r, g, b
//   MOVRA_ALPHA_ACCESS(Class, Target, Getter, Setter, Factory, Extension, Method)   the same through accessors
//   MOVRA_GLOBAL(Class, Kind, Getter, Setter, Factory, Form)        static functions; no target, no shortcut
//   MOVRA_GLOBAL_FIELD(Class, Kind, Variable, Factory, Form)        a static variable; no target, no shortcut
//   MOVRA_CUSTOM(Class, Kind, Target, Factory, Extension, Method, Form, Extra)     a class written by hand
//   MOVRA_CUSTOM_GLOBAL(Class, Kind, Factory, Form)                 the same without a target
//
// An includer defines what it needs; the rest fall back on MOVRA_ROW and MOVRA_GLOBAL_ROW, and those on nothing.

#ifndef MOVRA_ROW
#define MOVRA_ROW(Class, Kind, Target, Factory, Extension, Method, Form, Extra)
#endif
#ifndef MOVRA_GLOBAL_ROW
#define MOVRA_GLOBAL_ROW(Class, Kind, Factory, Form)
#endif
#ifndef MOVRA_FIELD
#define MOVRA_FIELD(Class, Kind, Target, field, Factory, Extension, Method, Form) \
  MOVRA_ROW(Class, Kind, Target, Factory, Extension, Method, Form, ())
#endif
#ifndef MOVRA_ACCESS
#define MOVRA_ACCESS(Class, Kind, Target, Getter, Setter, Factory, Extension, Method, Form) \
  MOVRA_ROW(Class, Kind, Target, Factory, Extension, Method, Form, ())
#endif
#ifndef MOVRA_ALPHA
#define MOVRA_ALPHA(Class, Target, field, Factory, Extension, Method) \
  MOVRA_ROW(Class, TweenValueFloat, Target, Factory, Extension, Method, PLAIN, ())
#endif
#ifndef MOVRA_ALPHA_ACCESS
#define MOVRA_ALPHA_ACCESS(Class, Target, Getter, Setter, Factory, Extension, Method) \
  MOVRA_ROW(Class, TweenValueFloat, Target, Factory, Extension, Method, PLAIN, ())
#endif
#ifndef MOVRA_GLOBAL
#define MOVRA_GLOBAL(Class, Kind, Getter, Setter, Factory, Form) MOVRA_GLOBAL_ROW(Class, Kind, Factory, Form)
#endif
#ifndef MOVRA_GLOBAL_FIELD
#define MOVRA_GLOBAL_FIELD(Class, Kind, Variable, Factory, Form) MOVRA_GLOBAL_ROW(Class, Kind, Factory, Form)
#endif
#ifndef MOVRA_CUSTOM
#define MOVRA_CUSTOM(Class, Kind, Target, Factory, Extension, Method, Form, Extra) \
  MOVRA_ROW(Class, Kind, Target, Factory, Extension, Method, Form, Extra)
#endif
#ifndef MOVRA_CUSTOM_GLOBAL
#define MOVRA_CUSTOM_GLOBAL(Class, Kind, Factory, Form) MOVRA_GLOBAL_ROW(Class, Kind, Factory, Form)
#endif
