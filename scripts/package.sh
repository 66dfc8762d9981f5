#!/usr/bin/env bash
# Builds the Debian package of Quavenor (the program, quavenor-render and their desktop files)
# with debhelper from debian/, checks it with lintian, and leaves quavenor_VERSION_amd64.deb in
# the current folder. Install it with: apt-get install ./quavenor_*.deb
set -euo pipefail
out=$PWD
cd "$(dirname "$0")/.."
scripts/install-deps.sh package

# dpkg-buildpackage writes beside the source tree: build a copy inside build-package/.
work=$PWD/build-package
rm -rf "$work"
mkdir -p "$work/src"
tar --exclude='./build*' --exclude=./.git --exclude='./*.deb' -cf - . | tar -xf - -C "$work/src"
(cd "$work/src" && DEB_BUILD_OPTIONS="noddebs parallel=$(nproc)" dpkg-buildpackage -b -us -uc)

deb=$(cd "$work" && ls quavenor_*_amd64.deb)
cp "$work/$deb" "$out/"
echo "== lintian"
lintian --fail-on error --info "$out/$deb"
echo "Built $out/$deb"
