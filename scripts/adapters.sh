#!/usr/bin/env bash
# adapters.sh COUNT COMMAND...: runs the command in a network namespace of its
# own that has so many adapters: loopback, and ends of veth pairs.
set -euo pipefail

if [ "$1" != --inside ]; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(--user --map-root-user)
    exec unshare "${as_root[@]}" --net bash "$0" --inside "$@"
fi
count=$2
shift 2
PATH=$PATH:/usr/sbin:/sbin

# The other ends go to a second namespace, which lasts as long as this process.
exec {ready}< <(exec unshare --net bash -c 'echo $$; exec tail --pid="$0" -f /dev/null >/dev/null 2>&1' $$)
read -r peer <&"$ready"

ip link set lo up
for ((i = $(ip -o link | wc -l); i < count; i++)); do
    echo "link add veth$i up type veth peer name peer$i netns $peer"
done | ip -batch -
exec "$@"
