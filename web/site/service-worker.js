// Keeps the whole site for use without a network (a school's Chromebooks
// away from the wifi). The network comes first, so a new version is taken as
// soon as it is there; the kept copy answers only when the network fails.
"use strict";
const CACHE = "tellura-site";
const SITE = [
  "./", "index.html", "style.css", "manifest.webmanifest", "icon.svg",
  "tellura.js",
];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SITE)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    try {
      const response = await fetch(request);
      if (response.ok) await cache.put(request, response.clone());
      return response;
    } catch (e) {
      const kept = await cache.match(request, { ignoreSearch: true });
      if (kept) return kept;
      throw e;
    }
  })());
});
