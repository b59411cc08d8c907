# The real window's search of a catalog, query by query, for bench/fold_compare.py.
if(TARGET test_support AND TARGET jukebox)
  zelvora_bench(fold_compare SOURCES ${CMAKE_CURRENT_LIST_DIR}/fold_compare.cpp
                LINKS jukebox test_support)
endif()
