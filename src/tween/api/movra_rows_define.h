// Makes the next table define its factories and shortcuts (in a family's source); no include guard, on purpose.

#define MOVRA_ROW(Class, Kind, Target, Factory, Extension, Method, Form, Extra) \
  namespace Movra {                                                             \
  MOVRA_FACTORY_ROW(MOVRA_DEFINE_FACTORY, Class, Target, Factory, Form, Extra)  \
  }                                                                             \
  MOVRA_SHORTCUT_ROW(MOVRA_DEFINE_SHORTCUT, Class, Target, Factory, Extension, Method, Form, Extra)
#define MOVRA_GLOBAL_ROW(Class, Kind, Factory, Form)                      \
  namespace Movra {                                                       \
  MOVRA_FACTORY_ROW(MOVRA_DEFINE_FACTORY, Class, void, Factory, Form, ()) \
  }
