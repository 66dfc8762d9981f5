"use strict";
// Keeps the site's files for use without a network. The build writes its files and a name made
// from their contents in place of the two markers below, so that a new build is a new worker:
// it keeps the new files and drops the old ones.
const CACHE = "quavenor-@BUILD@";
const FILES = [@FILES@];

// The files are asked of the server itself, past the browser's HTTP cache: a copy of the site that
// kept its files' times would otherwise let a new build keep old files under its new name.
self.addEventListener("install", (event) => {
  const requests = ["./", ...FILES].map((file) => new Request(file, { cache: "reload" }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)));
  self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith("quavenor-") && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The network first, so that every visit online gets the newest files together (checked with the
// server, not taken from the HTTP cache as they are); the kept ones when it fails. A page of the
// site answers for its own address, the program's page for any other.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  event.respondWith(fetch(request, { cache: "no-cache" }).catch(async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(request, { ignoreSearch: true });
    return kept || (request.mode === "navigate" && (await cache.match("./"))) || Response.error();
  }));
});
