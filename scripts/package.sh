#!/usr/bin/env bash
# Builds the Debian packages of Quavenor with debhelper from debian/: quavenor (the program,
# quavenor-render and their desktop files), libquavenor-dev (the library for constructions) and
# python3-quavenor (the Python module); checks them with lintian and leaves the .deb files in the
# current folder. Install them with:
# apt-get install ./quavenor_*.deb ./libquavenor-dev_*.deb ./python3-quavenor_*.deb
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

debs=$(cd "$work" && ls quavenor_*_amd64.deb libquavenor-dev_*_amd64.deb python3-quavenor_*_amd64.deb)
for deb in $debs; do
  cp "$work/$deb" "$out/"
  echo "== lintian $deb"
  lintian --fail-on error --info "$out/$deb"
  echo "Built $out/$deb"
done
