# The full scan of 2,000 generated MP3 files against a bare TagLib loop, and loading a
# 20,000-track catalog with its genre list against a bare pugixml load.
if(TARGET test_support AND TARGET jukebox)
  zelvora_bench(bench_catalog SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_catalog.cpp
                LINKS jukebox test_support PkgConfig::TAGLIB PkgConfig::PUGIXML PkgConfig::GTK3)
endif()
# The full scan from the command line, for bench/scan_vs_mpd.sh.
if(TARGET test_support AND TARGET jukebox)
  zelvora_bench(scan_folder SOURCES ${CMAKE_CURRENT_LIST_DIR}/scan_folder.cpp
                LINKS jukebox test_support)
endif()
