# The music server both MPD comparisons run against, sourced by them.
# It is needed for the comparisons only: installed here, not by scripts/install-deps.
if ! command -v mpd >/dev/null || ! command -v mpc >/dev/null; then
  sudo=; [[ $(id -u) -ne 0 ]] && sudo=sudo
  $sudo apt-get install -y --no-install-recommends mpd mpc
fi

# write_mpd_conf MUSIC WORK: a configuration in WORK for the library in MUSIC, with a null audio
# output and its socket, database and logs in WORK.
write_mpd_conf() {
  cat >"$2/mpd.conf" <<CONF
music_directory "$1"
db_file "$2/mpd.db"
state_file "$2/mpd.state"
pid_file "$2/mpd.pid"
log_file "$2/mpd.log"
bind_to_address "$2/mpd.socket"
auto_update "no"
zeroconf_enabled "no"
audio_output {
  type "null"
  name "null"
}
CONF
}
