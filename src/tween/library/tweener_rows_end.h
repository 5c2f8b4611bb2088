// Ends a table of component tweeners (see tweener_rows.h); no include guard, on purpose.

#undef MOVRA_ROW
#undef MOVRA_GLOBAL_ROW
#undef MOVRA_FIELD
#undef MOVRA_ACCESS
#undef MOVRA_ALPHA
#undef MOVRA_ALPHA_ACCESS
#undef MOVRA_FACTORIES
#undef MOVRA_DEFAULT
#undef MOVRA_SHORTCUT
#undef MOVRA_GLOBAL
#undef MOVRA_GLOBAL_FIELD
#undef MOVRA_CUSTOM
#undef MOVRA_CUSTOM_GLOBAL
