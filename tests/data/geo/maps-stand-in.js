// A stand-in for the Google Maps JavaScript API with the classes and functions the map page uses.
// Instead of drawing, it records what the page handed it in window.lumikatRecord, which the test
// reads back. window.alert is recorded too, so that script smuggled into the page shows up.
(function () {
  'use strict';

  var record = {
    scriptSrc: document.currentScript ? document.currentScript.src : '',
    mapOptions: null,
    mapElement: null,
    polylines: [],
    markers: [],
    boundsFitted: null,
    center: null,
    alerts: [],
    errors: []
  };
  window.lumikatRecord = record;
  window.alert = function (text) { record.alerts.push(String(text)); };
  window.addEventListener('error', function (event) { record.errors.push(String(event.message)); });

  function LatLng(lat, lng) {
    if (typeof lat !== 'number' || typeof lng !== 'number' || isNaN(lat) || isNaN(lng))
      throw new TypeError('LatLng needs two numbers');
    this.latitude = lat;
    this.longitude = lng;
  }
  LatLng.prototype.lat = function () { return this.latitude; };
  LatLng.prototype.lng = function () { return this.longitude; };

  function Pair(latLng) { return [latLng.lat(), latLng.lng()]; }

  function LatLngBounds() { this.points = []; }
  LatLngBounds.prototype.extend = function (latLng) { this.points.push(latLng); };
  LatLngBounds.prototype.getCenter = function () {
    var lats = this.points.map(function (p) { return p.lat(); });
    var lngs = this.points.map(function (p) { return p.lng(); });
    return new LatLng((Math.min.apply(null, lats) + Math.max.apply(null, lats)) / 2,
                      (Math.min.apply(null, lngs) + Math.max.apply(null, lngs)) / 2);
  };

  function Map(element, options) {
    record.mapElement = { id: element.id, width: element.style.width, height: element.style.height };
    var copy = {};
    Object.keys(options).forEach(function (key) {
      copy[key] = options[key] instanceof LatLng ? Pair(options[key]) : options[key];
    });
    record.mapOptions = copy;
  }
  Map.prototype.fitBounds = function (bounds) { record.boundsFitted = bounds.points.map(Pair); };
  Map.prototype.setCenter = function (latLng) { record.center = Pair(latLng); };

  function Polyline(options) { this.options = options; }
  Polyline.prototype.setMap = function (map) {
    record.polylines.push({
      path: this.options.path.map(Pair),
      strokeColor: this.options.strokeColor,
      strokeOpacity: this.options.strokeOpacity,
      strokeWeight: this.options.strokeWeight,
      onMap: map instanceof Map
    });
  };

  function Marker(options) {
    record.markers.push({ position: Pair(options.position), title: options.title, onMap: options.map instanceof Map });
  }

  window.google = {
    maps: {
      LatLng: LatLng,
      LatLngBounds: LatLngBounds,
      Map: Map,
      Polyline: Polyline,
      Marker: Marker,
      MapTypeId: { ROADMAP: 'roadmap', SATELLITE: 'satellite', HYBRID: 'hybrid', TERRAIN: 'terrain' },
      event: {
        addDomListener: function (target, name, handler) { target.addEventListener(name, handler); }
      }
    }
  };
})();
