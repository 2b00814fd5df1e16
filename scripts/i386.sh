#!/usr/bin/env bash
# Runs a command so that it can start 32-bit Linux programs, which Wine is.
# Most kernels can, and the command just runs. Where the kernel cannot (some
# virtual machines: "Exec format error"), qemu runs them, registered in a
# private namespace so that the machine's own settings stay as they are.
set -euo pipefail
source "$(dirname "$0")/common.sh"

if /lib/ld-linux.so.2 --version >/dev/null 2>&1; then
    exec "$@"
fi

qemu=$BUILD_DIR/qemu-i386

# Where this machine gets Debian 12 from: by the lists that apt has fetched or,
# where they are gone or name another origin, by its sources alone.
debian_mirror() {
    local ask=(apt-get indextargets --format '$(REPO_URI)' 'Identifier: Packages' 'Component: main')
    { "${ask[@]}" 'Label: Debian' 'Codename: bookworm'; "${ask[@]}" --no-release-info 'Release: bookworm'; } | sed -n 1p
}

# From the backports: under Debian 12's own qemu 7.2 Wine's threads get each
# other's thread data. Unpacked, not installed, so apt's sources stay untouched.
fetch_qemu() (
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cd "$work"
    mkdir -p lists/partial cache
    mirror=$(debian_mirror)
    [ -n "$mirror" ] || { echo "apt knows no source of Debian 12 to take qemu from." >&2; exit 1; }
    echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm-backports main" >sources.list
    apt=(apt-get -qq -o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts=-
         -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work/cache"
         -o Acquire::Retries=3 -o APT::Sandbox::User="$(id -un)")
    "${apt[@]}" update
    "${apt[@]}" download qemu-user/bookworm-backports
    dpkg-deb --fsys-tarfile qemu-user_*.deb | tar -xO ./usr/bin/qemu-i386 >qemu-i386
    install -D qemu-i386 "$qemu"
)

echo "This kernel runs no 32-bit programs: Wine goes through qemu." >&2
[ -x "$qemu" ] || fetch_qemu

# The header of an i386 ELF executable or shared object.
magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
exec unshare --user --map-root-user --mount bash -ec '
    mount -t binfmt_misc none /proc/sys/fs/binfmt_misc ||
        { echo "A private binfmt_misc needs Linux 6.7 or later." >&2; exit 1; }
    printf "%s\n" "$1" >/proc/sys/fs/binfmt_misc/register
    shift
    exec "$@"' bash ":i386:M::$magic:$mask:$qemu:" "$@"
