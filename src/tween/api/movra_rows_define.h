// Makes the next table define its factories and shortcuts (in a family's source); no include guard, on purpose.

#ifndef MOVRA_FACTORIES
#define MOVRA_FACTORIES Movra
#endif

#define MOVRA_DEFAULT(...)

#define MOVRA_ROW(Class, Kind, Target, Factory, Extension, Method, Form, Extra) \
  namespace MOVRA_FACTORIES {                                                   \
  MOVRA_FACTORY_ROW(MOVRA_DEFINE_FACTORY, Class, Target, Factory, Form, Extra)  \
  }                                                                             \
  MOVRA_SHORTCUT_ROW(MOVRA_DEFINE_SHORTCUT, Class, Target, Factory, Extension, Method, Form, Extra)
#define MOVRA_GLOBAL_ROW(Class, Kind, Factory, Form)                      \
  namespace MOVRA_FACTORIES {                                             \
  MOVRA_FACTORY_ROW(MOVRA_DEFINE_FACTORY, Class, void, Factory, Form, ()) \
  }
